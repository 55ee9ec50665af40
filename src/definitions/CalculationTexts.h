#pragma once

#include <QString>

// The texts of the column-calculation, formula and calculator windows, exactly as the
// clerks know them.
namespace CalculationTexts {

inline QString WayDecreeConstant() { return QStringLiteral("ثابت حكمي"); } // decree constant
inline QString WayMonthlyVariable() { return QStringLiteral("متغير ماهانه"); } // monthly variable
inline QString WayTableComparison() { return QStringLiteral("قياس جدولي"); } // table comparison
inline QString WayFormula() { return QStringLiteral("تابع فرمولي"); } // formula
inline QString WayNone() { return QStringLiteral("----------"); } // no way chosen
inline QString ColumnErrorStart() { return QStringLiteral("در محاسبه سرستون "); } // an error in calculating column … (start)
inline QString ColumnErrorEnd() { return QStringLiteral(" خطا وجود دارد "); } // … (end)
inline QString InvalidKeyColumn() { return QStringLiteral("رديف ستون تحويلي جهت مقايسه جدولي معتبر نيست آنرا اصلاح نماييد"); } // the key column position is not valid
inline QString NoFormulaAssigned() { return QStringLiteral("هيچ فرمولي به ستون جاري تخصيص نيافته است ..."); } // no formula assigned to the column
inline QString GroupColumnsCaption() { return QStringLiteral("مشخصات سر ستونهاي گروه  ها"); } // GTRDtlInfo caption
inline QString WayLabel() { return QStringLiteral("نحوه محاسبه :"); }
inline QString TableLabel() { return QStringLiteral("نام جدول:"); }
inline QString KeyColumnLabel() { return QStringLiteral("رديف سر ستون:"); }
inline QString LowLimitLabel() { return QStringLiteral("حد پايين:"); }
inline QString AssignFormula() { return QStringLiteral("انتصاب فرمول"); }
inline QString SaveColumnTip() { return QStringLiteral("ثبت اطلاعات سر ستون جاري"); }
inline QString FormulaCaption() { return QStringLiteral("تعريف فرمول محاسبه سر ستون"); } // Formul_Define caption
inline QString NewFormulaTip() { return QStringLiteral("فرمول جديد"); }
inline QString TestFormula() { return QStringLiteral("تست فرمول"); }
inline QString SaveTip() { return QStringLiteral("ثبت اطلاعات"); }
inline QString ExitTip() { return QStringLiteral("خروج"); }
inline QString NoSuchFormula() { return QStringLiteral("هيچ فرمولي با نام مورد نظر وجود ندارد "); } // no formula with this name
inline QString NoFormula() { return QStringLiteral("هيچ فرمولي وجود ندارد"); } // there is no formula
inline QString FormulaAcceptable() { return QStringLiteral(" فرمول از لحاظ محاسباتي قابل قبول است"); } // the formula is acceptable
inline QString FormulaSaved() { return QStringLiteral("تعريف فرمول به درستي ثبت شد"); } // the formula was saved
inline QString FormulaNamePrefix() { return QStringLiteral("فرمول "); } // a new formula's name before its number
inline QString CalculatorCaption() { return QStringLiteral("ماشين حساب"); }
inline QString DivisionByZero() { return QStringLiteral("خطاي تقسيم بر صفر"); } // calculator: division by zero
inline QString Overflow() { return QStringLiteral("خطاي سر ريز عملياتي"); } // calculator: overflow

} // namespace CalculationTexts
