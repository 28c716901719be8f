#pragma once
// What every capacitor model window shares (MIL-HDBK-217F section 10): the
// environment factor of the capacitor models (PSM_CAPACITORS by the menu's
// capacitor type), frame "fb" with the style list where the model has one,
// the temperature and voltage-stress boxes and the base failure rate; the
// frame "pCV" with the capacitance box and its factor where the model has
// one; the frame "pQ" with the quality list; one extra factor list where the
// model has one; then the environment factor, the number of parts, the
// result and the buttons.
//
// "Calculate" checks, in this order: armed, the quality, the number of
// parts, the capacitance, the style, the extra list, T, S, then the rated
// temperature of the chosen style; it computes
//   lambda_p = piE * piQ * N * lambda_b [* piCV] [* extra factor]
// and records the style as the sub-type where the window has a style list.
//
// A window is one declaration: a CapacitorWindow of its texts and control
// names, and its model (constants, styles, ratings) from capacitorformulas.
#include "models/rated/ratedform.h"
#include "models/capacitors/capacitorformulas.h"

// A list of the window's own beside the quality list, read from a table:
// the series resistance (10.12), the construction (10.13), the configuration
// (10.19). Its factor multiplies the product last; "Calculate" refuses while
// no item is picked.
struct CapacitorExtraList {
    const char *frame;       // frame name and title
    const char *list;        // the list's object name
    const char *caption;     // before the list
    const char *table;
    const char *keyColumn;
    const char *factorColumn;
    const char *label;        // shows the factor
    const char *labelCaption; // before the label
    const char *missing;      // "Calculate" with no item picked
};

struct CapacitorWindow {
    const char *window; // class name; its model is the row of capacitorModels() of that name
    const char *caption;
    const char *qualityTable;
    bool armedByQuality; // else armed by the style list

    // Frame "fb".
    const char *styleList = "cmbstyle";
    const char *styleCaption = "Style";
    const char *styleMissing = " Choise style of C";
    const char *temperatureCaption = "Ambient Temperature";
    bool temperatureKeptWhenNotNumber = false;
    // The box itself refuses T outside 0 to the model's one rated limit, and
    // "Calculate" has no rated-temperature test (10.6).
    bool temperatureBoundedOnLeaving = false;
    const char *stressCaption = "Ratio of Operating to Rated Voltage (0.1<=S<=0.9)";
    const char *baseRateCaption = "Base Failure Rate";
    const char *baseRateUnit = "Failures/mil Hours"; // "" : none

    // Frame "pCV", where the model has a capacitance factor.
    const char *capacitanceBox = "txtf";
    const char *capacitanceLabel = "lblf";
    const char *capacitanceCaption = "Capacitance C (microF)";
    const char *capacitanceFactorCaption = "Capacitance Factor";
    const char *capacitanceNotPositive = "Input value > 0";
    bool capacitanceEmptiedWhenNotNumber = false;

    // Frame "pQ".
    const char *qualityCaption = "Quality";
    const char *qualityFactorCaption = "Quality Factor";
    bool qualityFrameLeft = false; // left of "pCV"

    std::optional<CapacitorExtraList> extra{};

    // Below the frames.
    const char *count;
    const char *calculate;
    const char *back = "cmdb";
    const char *result;
    const char *calculateText = "Calculate";
    const char *resultUnit = "Failures/mil Hours"; // "" : none

    // The layout of 10.7 to 10.11: T and S on one row of "fb", the result's
    // row under the buttons.
    bool stressBesideTemperature = false;
    bool resultBelowButtons = false;
};

class CapacitorForm : public RatedForm {
    Q_OBJECT
public:
    explicit CapacitorForm(const CapacitorWindow &window);

    float qualityFactor = 0;      // πQ
    float capacitanceFactor = 0;  // πCV
    float extraFactor = 0;        // πSR, πC or πCF
    double baseFailureRate = 0;   // λb, at the model's precision
    QString chosenStyle;

    const CapacitorModel &model() const { return model_; }

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
    std::optional<QString> subType() const override;
    // The chosen style's refusal of a temperature above its rating.
    QString temperatureRefusal(double t) const override;

private:
    void addCapacitanceFrame(QWidget *body, FramePlace place);
    PickList *addQualityFrame(QWidget *body, FramePlace place);

    CapacitorWindow window_;
    const CapacitorModel &model_;
    QLineEdit *capacitance_ = nullptr;
    PickList *styles_ = nullptr;
};
