// The intermediate process labels window: its key filters, the lot normalisation, the checks
// before the label service and the request the service sends for it.

#include "client/labels/UfrmImprimir_Etiquetas_Intermediarias_Processo.h"

#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

const char *kIntermediariasFixture = R"(
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, Serie_Lote_Pai, ID_Lote_Pai)
  VALUES (123, 2, 2, 'R', 1), (123, 3, 3, 'R', 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  Serie_Lote_Filho, ID_Lote_Filho) VALUES (1, 1, 123, 2, 'B', 12), (2, 2, 123, 2, 'B', 13);
)";

const QString kConfirmacao = QStringLiteral("Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?");
const QString kInexistente =
    QStringLiteral("OP/Processo e/ou lote inexistente ou status que impossibilita impressão de etiquetas!");

struct JanelaTeste {
    ClientSession session{QString::fromUtf8(kIntermediariasFixture)};
    TfrmImprimir_Etiquetas_Intermediarias_Processo janela{&session.main()};

    JanelaTeste()
    {
        session.server.grant({"Etiquetas_Intermediarias_de_Processo_OP"});
        session.server.reply(QStringLiteral("SPR"), QStringLiteral("gerar_etiquetas"), QString());
        showWindow(&janela);
    }

    void digitar(const char *ordem, const char *processo, const char *loteFilho = "", const char *quantidade = "")
    {
        typeText(&janela, QStringLiteral("edtOrdem_Producao"), QString::fromLatin1(ordem));
        typeText(&janela, QStringLiteral("edtProcesso_OP"), QString::fromLatin1(processo));
        typeText(&janela, QStringLiteral("edtLote"), QString::fromLatin1(loteFilho));
        typeText(&janela, QStringLiteral("edtQtde_de_Etiquetas"), QString::fromLatin1(quantidade));
        leave(find<QLineEdit>(&janela, QStringLiteral("edtQtde_de_Etiquetas")));
    }

    QStringList pedidos() const
    {
        QStringList enviados;
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.startsWith(QStringLiteral("<gerar_etiquetas>")))
                enviados << c.input;
        return enviados;
    }
};

} // namespace

TEST(ImprimirEtiquetasIntermediarias, IsRegisteredUnderItsMenuItemsWindow)
{
    ClientSession session;
    EXPECT_TRUE(vx::WindowRegistry::instance().has(QStringLiteral("TfrmImprimir_Etiquetas_Intermediarias_Processo")));
}

TEST(ImprimirEtiquetasIntermediarias, OrderAndProcess_TakeTypedDigitsOnly)
{
    JanelaTeste t;
    auto *ordem = find<QLineEdit>(&t.janela, QStringLiteral("edtOrdem_Producao"));
    typeText(&t.janela, QStringLiteral("edtOrdem_Producao"), QStringLiteral("1a2.3 "));
    EXPECT_EQ(ordem->text(), QStringLiteral("123"));
    pressKey(ordem, Qt::Key_Backspace);
    EXPECT_EQ(ordem->text(), QStringLiteral("123")) << "Backspace is discarded too";
    typeText(&t.janela, QStringLiteral("edtProcesso_OP"), QStringLiteral("-2"));
    EXPECT_EQ(find<QLineEdit>(&t.janela, QStringLiteral("edtProcesso_OP"))->text(), QStringLiteral("2"));
}

TEST(ImprimirEtiquetasIntermediarias, WholeProcess_RequestsItsLabelsAndStaysOpen)
{
    JanelaTeste t;
    t.digitar("123", "2");
    Messages messages;
    messages.expect(Confirmation, kConfirmacao, Answer::Yes);
    click(&t.janela, QStringLiteral("btnImprimir"));
    EXPECT_EQ(t.pedidos(), QStringList{QStringLiteral("<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao>123</id_ordem_producao>"
                                                      "<id_ordem_producao_processo>2</id_ordem_producao_processo></gerar_etiquetas>")});
    EXPECT_TRUE(t.janela.isVisible());
}

TEST(ImprimirEtiquetasIntermediarias, ChildLot_NormalisedOnLeavingAndSentWithTheQuantity)
{
    JanelaTeste t;
    t.digitar("123", "2", "b12", "0");
    EXPECT_EQ(find<QLineEdit>(&t.janela, QStringLiteral("edtLote"))->text(), QStringLiteral("B000012"));
    Messages messages;
    messages.expect(Confirmation, kConfirmacao, Answer::Yes);
    click(&t.janela, QStringLiteral("btnImprimir"));
    EXPECT_EQ(t.pedidos(), QStringList{QStringLiteral("<gerar_etiquetas><id_empresa>1</id_empresa><id_ordem_producao>123</id_ordem_producao>"
                                                      "<id_ordem_producao_processo>2</id_ordem_producao_processo>"
                                                      "<serie_lote>B</serie_lote><id_lote>12</id_lote></gerar_etiquetas>")});
}

TEST(ImprimirEtiquetasIntermediarias, Refusals_BeforeAnyConfirmation)
{
    const struct {
        const char *ordem, *processo, *lote, *quantidade;
        MessageKind tipo;
        QString mensagem;
    } casos[] = {
        {"", "2", "", "", Information, QStringLiteral("É obrigatório informar o número da Ordem de Produção e do Processo!")},
        {"123", "", "", "", Information, QStringLiteral("É obrigatório informar o número da Ordem de Produção e do Processo!")},
        {"123", "3", "", "", Information, kInexistente},
        {"124", "2", "", "", Information, kInexistente},
        // B000013 is a destination of the other company.
        {"123", "2", "B13", "", Information, kInexistente},
        {"123", "2", "", "2,5", Error, QStringLiteral("'2,5' não é um número inteiro válido")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString() + " " + caso.ordem + "/" + caso.processo + " " + caso.lote);
        JanelaTeste t;
        t.digitar(caso.ordem, caso.processo, caso.lote, caso.quantidade);
        Messages messages;
        messages.expect(caso.tipo, caso.mensagem);
        click(&t.janela, QStringLiteral("btnImprimir"));
        messages.verify();
        EXPECT_TRUE(t.pedidos().isEmpty());
    }
}

TEST(ImprimirEtiquetasIntermediarias, LotThatGivesNoNumber_IsIgnored)
{
    JanelaTeste t;
    t.digitar("123", "2", "b0x");
    EXPECT_EQ(find<QLineEdit>(&t.janela, QStringLiteral("edtLote"))->text(), QStringLiteral("B0X"));
    Messages messages;
    messages.expect(Confirmation, kConfirmacao, Answer::No);
    click(&t.janela, QStringLiteral("btnImprimir"));
    EXPECT_TRUE(t.pedidos().isEmpty());
}
