#pragma once
#include "core/platform/datasource.h"
// One step of the parts count method (MIL-HDBK-217F appendix A): the user
// picks a part type and a quality, types the number of parts and presses
// "Calculate"; the step adds count x generic failure rate x quality factor to
// the total of its part class. The six step windows share this class; each
// passes the table of its names, texts and queries.
#include "core/platform/form.h"

#include <QList>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// What a control of a step does.
enum class StepControl {
    TypeList,          // part type (connection type): its choice reads the rate
    RateLabel,         // the generic (base) failure rate
    EnvironmentLabel,  // the environment factor read at load
    CountBox,          // number of parts
    QualityList,
    QualityLabel,      // the quality factor
    Calculate,
    Result,            // the class total
    Exit,
    Next,
};

// One control of a step window, top to bottom, with the text of the label
// beside it (none for the buttons).
struct StepRow {
    QString label;
    const char *name;
    StepControl role;
};

// The part-type list and the rate its choice reads: the key column of the
// rows of the environment (no environment column: every row), the rate of the
// first row with the chosen key (and the environment).
struct TypeRates {
    FactorTable rates;
    QString envColumn{};
    bool sorted = false;
    // Transistors: the row's key selects the quality table.
    bool keySelectsQualityTable = false;
};

// A factor read at load from the first row of the environment.
struct LoadFactor {
    QString table;
    QString envColumn;
    QString column;
    bool isEnvironmentFactor = false;  // else the generic failure rate
};

// The order in which "Calculate" multiplies the addition.
enum class StepProduct {
    QualityCountRate,             // piQ x N x lambda
    RateQualityCount,             // lambda x piQ x N
    QualityCountRateEnvironment,  // piQ x N x lambda x piE
};

struct PartCountStepTable {
    const char *className;
    QString caption;
    const char *headingName;
    QString headingText;
    QList<StepRow> rows;

    std::optional<TypeRates> types{};
    std::optional<LoadFactor> loadFactor{};
    // Fixed quality table; none for the transistors, whose part type selects it.
    std::optional<FactorTable> quality{};
    // Connections fill the quality list before the type list.
    bool qualityListFirst = false;
    // The transistor step arms without emptying the count box.
    bool armingKeepsCount = false;

    float *total;
    bool resetsTotalOnLoad = false;
    bool recordsRows = false;
    StepProduct product = StepProduct::QualityCountRate;

    QString noRateMessage{};  // empty: a missing rate row is the data layer's failure
    QString notArmedMessage{};
    QString countMessage{};
    QString nextQuestion{};

    FormRef next;
    QList<FormRef> closesOnUnload{};
    bool enterAndEscape = false;
};

class PartCountStep : public Form {
    Q_OBJECT
public:
    explicit PartCountStep(const PartCountStepTable &table);

protected:
    void buildControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;

private:
    void readLoadFactor();
    void fillTypeList();
    void fillQualityList();
    // Adds the qualities of the table to the quality list.
    void fillQualityList(const FactorTable &table);
    void chooseType(const QString &text);
    void chooseQuality(const QString &text);
    // The step accepts the next "Calculate" and the count box takes the focus
    // once the arming item is chosen; refused while the factor read at load
    // is missing.
    void arm(bool emptyCount);
    // The quality table of the transistor key, or none.
    std::optional<FactorTable> qualityTableOfKey() const;
    void rebuildQualityList(const FactorTable &table);
    void calculate();
    void goNext();
    double addition(double count) const;
    PickList *armingList() const;

    const PartCountStepTable &t;

    // Factors in single precision; for connections genericFailureRate holds
    // the base failure rate.
    float genericFailureRate = 0;
    float qualityFactor = 0;
    float environmentFactor = 0;
    // The transistor row's key read as a number; 0 when it reads as none.
    int partTypeKey = 0;
    bool readyToAdd = false;
    bool loadFactorRead = false;
    // The table whose qualities the transistor list holds.
    QString qualityListTable;

    PickList *typeList = nullptr;
    PickList *qualityList = nullptr;
    QLabel *rateLabel = nullptr;
    QLabel *environmentLabel = nullptr;
    QLabel *qualityLabel = nullptr;
    QLabel *resultLabel = nullptr;
    QLineEdit *countBox = nullptr;
};
