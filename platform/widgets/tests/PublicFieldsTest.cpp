// Public fields set by an opener: a field the opener did not set keeps its value; decimals come
// from text with a full stop or from a number; other types convert as the property allows.

#include "platform/widgets/PublicFields.h"

#include <QDate>
#include <QObject>

#include <gtest/gtest.h>

namespace {

TEST(PublicFields, OnlyWhatTheOpenerSetIsCopied)
{
    QObject janela;
    janela.setProperty("ID_Lote", QStringLiteral("42"));
    janela.setProperty("Somente_Leitura", true);
    int lote = 0;
    qint64 terceiro = 7;
    bool somenteLeitura = false;
    EXPECT_TRUE(vx::takeProperty(&janela, "ID_Lote", lote));
    EXPECT_FALSE(vx::takeProperty(&janela, "ID_Terceiro", terceiro));
    EXPECT_TRUE(vx::takeProperty(&janela, "Somente_Leitura", somenteLeitura));
    EXPECT_EQ(lote, 42);
    EXPECT_EQ(terceiro, 7);
    EXPECT_TRUE(somenteLeitura);
}

TEST(PublicFields, DecimalsFromTextOrNumber)
{
    const struct {
        QVariant valor;
        const char *esperado;
    } casos[] = {
        {QStringLiteral("1500.25"), "1500.25"},
        {QStringLiteral(" 12.5 "), "12.5"},
        {2.125, "2.125"},
        {7, "7"},
        {QStringLiteral("1.500,25"), "0"},  // a workstation-formatted text is not a carried decimal
        {QDate(2024, 1, 15), "0"},
    };
    for (const auto &c : casos) {
        QObject janela;
        janela.setProperty("Quantidade", c.valor);
        vx::Decimal quantidade = vx::Decimal::fromString(QStringLiteral("99"));
        ASSERT_TRUE(vx::takeProperty(&janela, "Quantidade", quantidade));
        EXPECT_EQ(quantidade.toString(), QString::fromLatin1(c.esperado)) << c.valor.toString().toStdString();
    }
}

} // namespace
