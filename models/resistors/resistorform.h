#pragma once
// What every resistor model window shares: the environment factor of the
// resistor models (PSM_RESISTORS by the menu's resistor type), the quality and
// resistance-range lists, and the rows of the base failure rate built from
// the rated boxes (temperature, power stress) and the number of parts.
//
// Two families build on it:
//  - FixedResistorForm: the fixed resistors whose base failure rate follows
//    the ambient temperature and the power stress (MIL-HDBK-217F 9.1, 9.2,
//    9.3, 9.5);
//  - VariableResistorForm: the potentiometers (9.9 to 9.15), which add the
//    taps and voltage factors and, for two of them, a construction class.
// The network (9.4) and the thermistor (9.8) windows state their own frames
// with the helpers of ResistorForm.
#include "models/rated/ratedform.h"

// Object names of a window's controls below its frames.
struct ResistorControls {
    const char *count;     // number of parts
    const char *calculate; // "Calculate"
    const char *back;      // "Back"
    const char *result;    // the part failure rate
    BackOrder backOrder = BackOrder::MenuThenClose;
};

class ResistorForm : public RatedForm {
    Q_OBJECT
public:
    ResistorForm(const QString &className, const QString &caption, Precision precision);

    // πQ, the factor of the chosen quality.
    float qualityFactor = 0;

protected:
    // The frame "pQ": quality list `cmbq` (table: quality -> pq) and `lblq`.
    PickList *addQualityFrame(QWidget *body, const QString &table, bool arms,
                              FramePlace place = FramePlace::Below);
    // The frame "pR": resistance-range list `cmbpr` (table: resrange -> pR) and `lblpr`.
    PickList *addRangeFrame(QWidget *body, const QString &table, float &factor, bool arms,
                            const QString &caption = QStringLiteral("Resistance Range (ohms)"));
    // The rows of frame "fb" below its style list: `txtt` from 0 to `limit`,
    // the power stress box `txts` from 0 to 0.9 and the base failure rate
    // `lblfr` in failures per 10^6 hours.
    void addBaseRateRows(QWidget *fb, double limit, bool stressArmsOnLeave,
                         const QString &stressCaption);
    // Below the frames: `lblenv`, the number of parts beside "Number of R",
    // the result and the two buttons.
    void addClosingRows(QWidget *body, const ResistorControls &controls, bool countArmsOnLeave);
    // The style list `cmbstyle` at the top of frame "fb", where the model has
    // fixed styles; the list's pick records the style and arms.
    virtual PickList *addStyleList(QWidget * /*fb*/) { return nullptr; }

    // Checks of "Calculate".
    void requireQuality(PickList *cmbq);
    void requireStyle(PickList *cmbstyle);

};

// ---------------------------------------------------------------------------
// Fixed resistors rated by ambient temperature and power stress: frame "fb"
// (a style list where the model has one, T, S, λb), the quality frame, the
// range frame (whose pick arms), then the environment factor, the number of
// parts and the buttons. "Calculate" checks the quality, the number of parts,
// T and S, then the style where the window has one.

struct FixedResistorModel {
    ResistorControls controls;
    const char *qualityTable;
    const char *rangeTable;
    double temperatureLimit;
};

class FixedResistorForm : public ResistorForm {
    Q_OBJECT
public:
    FixedResistorForm(const QString &className, const QString &caption, Precision precision,
                      FixedResistorModel model);

    float resistanceFactor = 0; // πR
    float baseFailureRate = 0;  // λb

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() final;
    // λb of the typed T and S.
    virtual float baseRate(double t, double s) const = 0;
    // λp of n parts from the stored factors, at the window's precision.
    virtual double partRate(double n) = 0;

private:
    FixedResistorModel model_;
};

// ---------------------------------------------------------------------------
// Variable resistors (potentiometers): frame "fb" (a style list where the
// model has one, T, S, λb), the taps frame "pTAPS", the quality, range,
// construction-class (where the model has one) and voltage frames, then the
// environment factor, the number of parts and the buttons.

// The events that arm a variable resistor window, besides its style list.
namespace arming {
enum : unsigned {
    QualityPick = 1,
    RangePick = 2,
    ClassPick = 4,
    VoltagePick = 8,
    LeavingCount = 16, // leaving the box, whatever its check's outcome
    LeavingStress = 32,
    LeavingTaps = 64,
};
} // namespace arming

struct VariableResistorModel {
    ResistorControls controls;
    const char *qualityTable;
    const char *rangeTable;
    const char *classTable = nullptr; // construction class (conclass -> pc), if any
    const char *voltageTable;
    const char *voltageKey = "a_r";
    const char *voltageList = "cmbpv";
    const char *voltageLabel = "lblpv";
    const char *tapsBox = "txtntaps";
    const char *tapsCaption = "Number of Potentiometer Taps";
    bool tapsEmptiedWhenNotNumber = false;
    const char *tapsFactorCaption = "Potentiometer Taps Factor";
    const char *rangeCaption = "Resistance Range (ohms)";
    const char *stressCaption = "Ratio of Operating Power to Rated Power";
    double temperatureLimit = 0;
    unsigned arms = 0;       // arming:: events
    bool checksRange = true; // "Calculate" asks for a resistance range
    const char *countMessage = "Input value for number of R";
};

class VariableResistorForm : public ResistorForm {
    Q_OBJECT
public:
    VariableResistorForm(const QString &className, const QString &caption,
                         VariableResistorModel model);

    float resistanceFactor = 0;        // πR
    float voltageFactor = 0;           // πV
    float constructionClassFactor = 0; // πC (precision and power wirewound windows)
    float potentiometerTapsFactor = 0; // πTAPS
    float baseFailureRate = 0;         // λb

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() final;
    virtual float baseRate(double t, double s) const = 0;
    // λp of n parts from the stored factors.
    virtual float partRate(double n) const = 0;

private:
    VariableResistorModel model_;
    QLineEdit *taps_ = nullptr;
    QLabel *lbltaps_ = nullptr;
};
