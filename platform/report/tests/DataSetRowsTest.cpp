/*
 * Runs a report on a ClientDataSet through DataSetRows and checks that currency values stay exact
 * and that texts take the display format. The data set is filled first, then wrapped and given to
 * the report as its source; layout walks the rows, and the test afterwards reads the same wrapper
 * directly.
 */
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include "tests/support/Printing.h"

#include <gtest/gtest.h>

using namespace vx::report;
using vx::ClientDataSet;
using vx::Decimal;
using vx::FieldType;

TEST(ReportDataSetRows, GroupedDataSet_ExactCurrencySumsAndDisplayTexts)
{
    ClientDataSet ds(QStringLiteral("cdsTitulos"));
    ds.addField(QStringLiteral("Terceiro"), FieldType::String, 30);
    ds.addField(QStringLiteral("Valor"), FieldType::BCD)->setPrecision(18, 2);
    ds.createDataSet();
    // fldValor has no format of its own, so its "1.000,01" depends on this one. The total line
    // sets its own.
    ds.fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("#,##0.00"));
    const char *values[] = {"0.10", "0.20", "0.30", "1000.01"};
    const char *names[] = {"Alfa", "Alfa", "Alfa", "Beta"};
    for (int i = 0; i < 4; ++i)
        ds.appendRecord({vx::Value(QString::fromLatin1(names[i])), vx::Value(QString::fromLatin1(values[i]))});

    DataSetRows rows(ds);
    Report report;
    report.setSource(&rows);
    Group &g = report.addGroup(QStringLiteral("grpTerceiro"));
    g.setKeyField(QStringLiteral("Terceiro"));
    report.addSum(QStringLiteral("totTerceiro"), QStringLiteral("Valor"), TotalScope::Group, &g);
    g.footer().setHeight(5).addText(QStringLiteral("lblTotal"), QRectF(0, 0, 30, 4))
        .setTotal(QStringLiteral("totTerceiro")).setDisplayFormat(QStringLiteral("#,##0.00"));
    report.detail().setHeight(5).addField(QStringLiteral("fldValor"), QRectF(0, 0, 30, 4), QStringLiteral("Valor"));
    const Page page = report.layout().page(0);
    EXPECT_EQ(page.texts(QStringLiteral("fldValor")), (QStringList{"0,10", "0,20", "0,30", "1.000,01"}));
    EXPECT_EQ(page.texts(QStringLiteral("lblTotal")), (QStringList{"0,60", "1.000,01"}));

    // Layout has moved through the rows, so the cursor goes back to the first before a value is
    // read.
    rows.first();
    EXPECT_EQ(rows.value(QStringLiteral("Valor")).value<Decimal>(), Decimal::fromString(u"0.1"));
    EXPECT_THROW(rows.value(QStringLiteral("Inexistente")), ReportError);
}
