// Special lots: the lot picked in the balance tree (warehouses that allow no new lot and lots
// waiting for inspection), the checks of the creation in order, the command sent, and the
// server's answer shown — the lot created or its refusal — before the window closes.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Criacao_Lotes_Especiais.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/format/Decimal.h"
#include "platform/widgets/CalcEdit.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

using namespace vx::test;

namespace {

// Company 1 (its own third party 7, of its CNPJ) with series A in force; A000123 belongs to
// third party 99, A000010 to the company, A000050 of 99 waits for inspection.
const QString kLotesEspeciais = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Vandrelux', '12345678000195', 7);
INSERT INTO PG_Terceiro (ID_Terceiro, CNPJ_CPF) VALUES (7, '12345678000195'), (99, '11111111000111');
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES (1, 'A', '2015-01-01 00:00:00', NULL);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 123, 5, ' CHAPA DE TERCEIRO ', 99), (1, 'A', 10, 5, 'CHAPA PROPRIA', 7), (1, 'A', 50, 5, 'EM INSPECAO', 99);
INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 1, 'A', 50, 1);
)");

// Button1 asks this before it checks anything, so a test that clicks it queues the question with
// its answer first and then the message that should follow.
const char *const kConfirma = "Confirma a Criação de um novo Lote à partir do Lote informado?";

class LotesEspeciais : public RegistroTeste {
protected:
    LotesEspeciais() : RegistroTeste(kLotesEspeciais) { session.server.grant({"CE_Criacao_Lotes_Especiais"}); }

    std::unique_ptr<TfrmCE_Criacao_Lotes_Especiais> abrir()
    {
        auto w = std::make_unique<TfrmCE_Criacao_Lotes_Especiais>(&session.main());
        showWindow(w.get());
        return w;
    }

    // The balance tree answers with a lot in a warehouse (company 0: nothing picked).
    void escolherNaArvore(int empresa, int almoxarifado, qint64 lote)
    {
        // Queues the answer for one opening of the tree and returns at once. The handler runs
        // later, during the click, so it captures the arguments by value. Two calls before one
        // click stand for a tree that is opened twice.
        modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [=](TfrmSaldos_em_Estoque &t) {
            t.Tela_Ja_Ativada = true;
            EXPECT_TRUE(t.Retorno_de_Lote);
            t.ID_Empresa = empresa;
            t.ID_Almoxarifado = almoxarifado;
            t.ID_Terceiro = 99;
            // Company 0 goes with an empty series, so the answer names no lot at all.
            t.Serie_Lote = empresa ? QStringLiteral("A") : QString();
            t.ID_Lote = lote;
            // The empty pick is accepted as well. The window has to recognise a cancelled choice
            // by the returned fields and not by the dialog's result.
            t.accept();
        });
    }

    // Lists the commands of this name that reached the test server. An empty list therefore proves
    // that the creation stopped before sending.
    QStringList enviados() const { return comandosEnviados(session.server, QStringLiteral("criacao_lotes_especiais")); }

    Modals modals;
};

} // namespace

TEST_F(LotesEspeciais, Picker_AlmoxarifadoSemNovoLote_ReabreOPicker_InspecaoECancelarMantemOLote)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Criação de Lotes Especiais");
    // Warehouse 5 is refused with the message and the tree opens again, where warehouse 3 is
    // accepted. Both answers are used up by the single click below.
    escolherNaArvore(1, 5, 123);
    escolherNaArvore(1, 3, 123);
    messages.expect(Information, "Lote em almoxarifado que não permite criação de novo lote!");
    click(w.get(), "btnProcura_Lote");
    modals.verify();
    messages.verify();
    // The code shown is the series followed by the number padded to six digits: A and 123 give
    // A000123.
    EXPECT_EQ(w->edtLote->text(), "A000123");
    // The fixture stores this description with a blank at both ends, so the label must show it
    // trimmed.
    EXPECT_EQ(w->lbLote->text(), "CHAPA DE TERCEIRO");

    // Warehouse 3 was accepted above, so only the open inspection of lot 50 can cause this
    // refusal. Lot 123 stays selected.
    escolherNaArvore(1, 3, 50);
    messages.expect(Information, "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade");
    click(w.get(), "btnProcura_Lote");
    messages.verify();
    EXPECT_EQ(w->ID_Lote_Selecionado, 123);

    // Queues warehouse 6 with lot 10, then the empty pick. The first is refused and reopens the
    // tree, the second ends the loop without a further message.
    for (const int almoxarifado : {6, 0})
        escolherNaArvore(almoxarifado ? 1 : 0, almoxarifado, almoxarifado ? 10 : 0);
    messages.expect(Information, "Lote em almoxarifado que não permite criação de novo lote!");
    click(w.get(), "btnProcura_Lote");
    modals.verify();
    messages.verify();
    EXPECT_EQ(w->edtLote->text(), "A000123") << "a cancelled picker keeps the earlier lot";
    EXPECT_EQ(w->ID_Lote_Selecionado, 123);
}

// The fields are filled one step at a time, so each click gets one check further: question, origin
// lot, unit cost, owner of the lot.
TEST_F(LotesEspeciais, CriarLote_VerificacoesNaOrdem_NadaEnviado)
{
    auto w = abrir();
    // Lot and cost are both missing here, yet No brings no other message: the question comes
    // before the checks.
    messages.expect(Confirmation, kConfirma, Answer::No);
    click(w.get(), "Button1");
    messages.verify();

    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o Lote de Origem");
    click(w.get(), "Button1");
    messages.verify();

    // The selection is written straight into the window's fields, which leaves the tree and its
    // own refusals out of this test.
    w->Serie_Lote_Selecionado = QStringLiteral("A");
    w->ID_Lote_Selecionado = 123;
    w->RxCEdtCusto_Unitario_Aquisicao->setValue(vx::Decimal());
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o Custo Unitário de Aquisição");
    click(w.get(), "Button1");
    messages.verify();

    // Lot 10 belongs to third party 7, the company's own, while lot 123 belongs to 99. With a
    // valid cost the owner check is the one left to stop it.
    w->ID_Lote_Selecionado = 10;
    w->RxCEdtCusto_Unitario_Aquisicao->setValue(vx::Decimal::fromString(u"12.5"));
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expect(Information, "Não é possível selecionar um Lote de Origem que pertença a empresa atual");
    click(w.get(), "Button1");
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_TRUE(w->isVisible()) << "the checks leave the window open";
}

TEST_F(LotesEspeciais, CriarLote_EnviaOComando_MostraOLoteCriado_Fecha)
{
    auto w = abrir();
    w->Serie_Lote_Selecionado = QStringLiteral("A");
    w->ID_Lote_Selecionado = 123;
    typeText(w->RxCEdtCusto_Unitario_Aquisicao, QStringLiteral("12,5"));
    // The highest lot of series A in the fixture is 123, so the new one is 124, shown as A000124.
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Foi criado o Lote : A000124");
    click(w.get(), "Button1");
    messages.verify();
    // The cost travels with the decimal comma, as it was typed.
    EXPECT_EQ(enviados(), QStringList({"<criacao_lotes_especiais><id_empresa>1</id_empresa><serie_lote>A</serie_lote>"
                                       "<id_lote>123</id_lote><custo_unitario_aquisicao>12,5</custo_unitario_aquisicao>"
                                       "</criacao_lotes_especiais>"}));
    // The new lot belongs to the company (7) although its origin belongs to 99, and it keeps lot
    // 123 as its first parent.
    EXPECT_EQ(servidor("SELECT Proprietario_Lote || '|' || Primeiro_Lote_Pai_ID_Lote FROM CE_Lote WHERE ID_Lote = 124"), "7|123");
    EXPECT_EQ(session.main().Resultado_XML.documentElement().firstChildElement("lote_criado").text(), "A000124");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(LotesEspeciais, RecusaDoServidor_MostraOTexto_SemLote_Fecha)
{
    // Sets a fixed answer for this command. It carries a rejection text and no lot_criado element,
    // so the window must show the text itself.
    session.server.reply(QStringLiteral("SCE"), QStringLiteral("criacao_lotes_especiais"),
                         QStringLiteral("<criacao_lotes_especiais><mensagem_rejeicao>Lote de Origem recusado</mensagem_rejeicao>"
                                        "</criacao_lotes_especiais>"));
    auto w = abrir();
    w->Serie_Lote_Selecionado = QStringLiteral("A");
    w->ID_Lote_Selecionado = 123;
    w->RxCEdtCusto_Unitario_Aquisicao->setValue(vx::Decimal::fromString(u"3"));
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Lote de Origem recusado");
    click(w.get(), "Button1");
    messages.verify();
    EXPECT_FALSE(w->isVisible());

    session.server.reply(QStringLiteral("SCE"), QStringLiteral("criacao_lotes_especiais"), QString());
    // The first window has closed, so the empty reply needs a new one, filled in the same way.
    auto vazia = abrir();
    vazia->Serie_Lote_Selecionado = QStringLiteral("A");
    vazia->ID_Lote_Selecionado = 123;
    vazia->RxCEdtCusto_Unitario_Aquisicao->setValue(vx::Decimal::fromString(u"3"));
    // Only the question is queued: neither a created lot nor a refusal may be announced.
    messages.expect(Confirmation, kConfirma, Answer::Yes);
    click(vazia.get(), "Button1");
    messages.verify();
    EXPECT_FALSE(vazia->isVisible()) << "an empty reply closes without a message";
}
