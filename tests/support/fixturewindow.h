#pragma once
// A small model window that states one of each feature of the part-stress
// contract, on fixture tables that the tests create (createFixtureTables).
#include "core/partstress/partstressform.h"

struct FixtureOptions {
    const char *className = "frmFixture";
    EnvironmentSource environment;
    Precision precision = Precision::Single;
    bool recordsNothing = false;
    BackOrder backOrder = BackOrder::MenuThenClose;
    const char *firstFocus = nullptr;   // object name; null: the first list
    bool environmentAtCalculate = false; // πE from the table that cmbsrc names
    bool factorLabelsBeside = false;     // lblq right of cmbq
};

// The fixture type text of the environment read by type.
extern QString fixtureType;

// Creates and fills the fixture tables on the test's data source.
void createFixtureTables();

class FixtureWindow : public PartStressForm {
    Q_OBJECT
public:
    explicit FixtureWindow(FixtureOptions options);

    double qualityFactor = 0; // from FX_Q, held in double precision
    float stressFactor = 0;   // constant of the fixed list cmbk
    double capacityFactor = 0; // computed on leaving txtc: value / 3
    int afterChecks = 0;       // runs of txtc's step after its check

protected:
    void declare(QWidget *body) override;
    // The contract's Load, then the focus on the first focus named.
    void onLoad() override;
    std::optional<double> computeRate() override;

private:
    FixtureOptions options_;
};
