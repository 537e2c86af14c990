// The produced quantity of a resource's last operation: the latest production event's process,
// lot and quantities shown; the checks against the balance (on-line only) and the process
// quantity; the typed quantity sent, never the total; a refusal of the server and a resource
// without production event leave the flag false.

#include "client/production/UfrmPR_Prod_Lancto_Qtde_Produzida.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/widgets/CalcEdit.h"

#include <QApplication>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Resource 7 worked process 123/2 (10.000 of the lot A000045, whose balance is 10.000): its
// earlier production event recorded 4.000, the latest (10:00) nothing yet; the start of shift
// after it is no production. Resource 9 never produced.
const QString kLanctoQtdeFixture = QStringLiteral(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 45, 'BOBINA SAE 1008');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'A', 45, 1, 3001, 10);
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Producao_On_Line) VALUES (7, 1, 'S'), (9, 1, 'S');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso, Serie_Lote_Pai, ID_Lote_Pai,
  ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Processo_Prod_Lote_Pai, ID_Status_Processo) VALUES (123, 2, 1, 7, 'A', 45, 1, 3001, 10, 2);
INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, ID_Ordem_Producao,
  ID_Ordem_Producao_Proc, Quantidade_Produzida) VALUES (1, 7, 20, '2024-03-15 08:00:00', 123, 2, 4),
  (2, 7, 20, '2024-03-15 10:00:00', 123, 2, NULL), (3, 7, 100, '2024-03-15 11:00:00', NULL, NULL, NULL);
)");

// Both questions compare the quantity already recorded plus the typed one with the 10.000 of the
// process. With 4.000 recorded, typing 5 gives 9.000 and asks this one, 6.001 gives 10.001 and
// asks the next, and exactly 6 asks neither.
const char *const kLanctoQtdeNaoAtende = "Quantidade Total Produzida Não Atende à Quantidade Total do Processo. Deseja Continuar?";
const char *const kLanctoQtdeUltrapassa = "Quantidade Total Produzida Ultrapassa a Quantidade Total do Processo. Deseja Continuar?";

// Fixture for the tests below. The right to Processo_Fabricacao is granted in the constructor,
// before a test opens its window.
class LanctoQtdeProduzida : public RegistroTeste {
protected:
    LanctoQtdeProduzida() : RegistroTeste(kLanctoQtdeFixture) { session.server.grant({"Processo_Fabricacao"}); }

    // Opens the window for one resource. The resource number has to be set before showWindow,
    // because the window looks up the production event when it is shown; for resource 9 it even
    // closes at that point.
    std::unique_ptr<TfrmPR_Prod_Lancto_Qtde_Produzida> janela(int recurso = 7)
    {
        auto w = std::make_unique<TfrmPR_Prod_Lancto_Qtde_Produzida>(&session.main());
        w->ID_Recurso_Lancto_Qtde_Produzida = recurso;
        showWindow(w.get());
        return w;
    }

    QStringList enviados() const { return comandosEnviados(session.server, QStringLiteral("atualizar_quantidade_produzida")); }

    // Expected command text for resource 7. The quantity is compared as text, so it must be given
    // as the window writes it: a decimal comma and no trailing zeros, 6.000 as "6" and 5.5 as
    // "5,5".
    static QString comando(const char *quantidade)
    {
        return QStringLiteral("<atualizar_quantidade_produzida><id_recurso>7</id_recurso><quantidade_produzida>%1"
                              "</quantidade_produzida></atualizar_quantidade_produzida>")
            .arg(QString::fromLatin1(quantidade));
    }
};

} // namespace

TEST_F(LanctoQtdeProduzida, UltimaProducao_Mostrada_QuantidadeDigitadaEnviada)
{
    // Resource 7 has three events. The 4,000 already produced comes from event 1, the quantity
    // typed here lands in event 2, and event 3 is passed over although it is the latest, since its
    // type is 100 and not 20.
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), "Produção - Lançamento da Quantidade Produzida");
    EXPECT_EQ(w->edtLote->text(), "A000045 - BOBINA SAE 1008");
    EXPECT_EQ(w->edtOrdem_Producao->text(), "000123/02");
    EXPECT_EQ(w->edtSaldo_Atual->text(), "10,000");
    EXPECT_EQ(w->edtQtde_Processo->text(), "10,000");
    EXPECT_EQ(w->edtQtde_ja_Produzida->text(), "4,000");
    EXPECT_FALSE(w->Registro_da_Qtde_Produzida_Efetuado_com_Sucesso);

    // 6 more make the process's 10: no question, and the typed 6 goes, not the total.
    w->edtQtde_Produzida->setValue(vx::Decimal::fromString(u"6.000"));
    click(w.get(), "btnConfirmar");
    EXPECT_EQ(enviados(), QStringList({comando("6")}));
    EXPECT_TRUE(w->Registro_da_Qtde_Produzida_Efetuado_com_Sucesso);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(servidor("SELECT Quantidade_Produzida FROM PR_Recurso_Evento WHERE ID_Recurso_Evento = 2"), "6");
}

TEST_F(LanctoQtdeProduzida, VerificacoesContraSaldoEProcesso)
{
    // One row per outcome: the working mode, the typed quantity, the message it must raise, the
    // answer given, and the quantity then sent.
    struct Caso {
        bool online;
        const char *quantidade;
        const char *mensagem;
        MessageKind tipo;
        Answer resposta;
        const char *enviado; // nullptr: nothing sent
    };
    // With 4 already recorded, 6.001 makes 10.001, above both the balance and the process
    // quantity. On-line the balance message comes alone and ends the attempt; off-line the balance
    // is not looked at, so the same number only raises a question the user may accept.
    const Caso casos[] = {
        {true, "6.001", "Quantidade Total Produzida Ultrapassa o Saldo Atual!!!", Information, Answer::Ok, nullptr},
        {false, "6.001", kLanctoQtdeUltrapassa, Confirmation, Answer::No, nullptr},
        {false, "6.001", kLanctoQtdeUltrapassa, Confirmation, Answer::Yes, "6,001"},
        {true, "5", kLanctoQtdeNaoAtende, Confirmation, Answer::No, nullptr},
        {true, "5.5", kLanctoQtdeNaoAtende, Confirmation, Answer::Yes, "5,5"},
        {false, "5.0005", kLanctoQtdeNaoAtende, Confirmation, Answer::Yes, "5"}, // three decimals, halves to even
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.quantidade) + (c.online ? " on-line" : " off-line"));
        // The mode is written before the window opens, so that the window meets it from the start.
        session.server.exec(QStringLiteral("UPDATE PR_Recurso SET Producao_On_Line = '%1' WHERE ID_Recurso = 7")
                                .arg(c.online ? QLatin1Char('S') : QLatin1Char('N')));
        // An accepted case stores its quantity in event 2. Setting it back to NULL lets each case
        // start again from the 4 of event 1.
        session.server.exec(QStringLiteral("UPDATE PR_Recurso_Evento SET Quantidade_Produzida = NULL WHERE ID_Recurso_Evento = 2"));
        session.server.clearRecords();
        auto w = janela();
        w->edtQtde_Produzida->setValue(vx::Decimal::fromString(QString::fromLatin1(c.quantidade)));
        // The message appears while the click is being handled, so its answer must be queued
        // beforehand.
        messages.expect(c.tipo, QString::fromUtf8(c.mensagem), c.resposta);
        click(w.get(), "btnConfirmar");
        messages.verify();
        EXPECT_EQ(enviados(), c.enviado ? QStringList({comando(c.enviado)}) : QStringList());
        // Flag, closed window and sent command go together: after a refusal or a No the window
        // stays open for another quantity.
        EXPECT_EQ(w->Registro_da_Qtde_Produzida_Efetuado_com_Sucesso, c.enviado != nullptr);
        EXPECT_EQ(w->isVisible(), c.enviado == nullptr);
    }
}

TEST_F(LanctoQtdeProduzida, RecusaDoServidor_Mostrada_SemSucesso)
{
    // The typed 6 passes both checks (4 + 6 = 10), so the rejection text of the server is the one
    // message to expect.
    session.server.reply("SPR", "atualizar_quantidade_produzida",
                         "<atualizar_quantidade_produzida><mensagem_rejeicao>O Recurso 7 não possui evento de produção."
                         "</mensagem_rejeicao></atualizar_quantidade_produzida>");
    auto w = janela();
    w->edtQtde_Produzida->setValue(vx::Decimal::fromString(u"6"));
    messages.expect(Information, "O Recurso 7 não possui evento de produção.");
    click(w.get(), "btnConfirmar");
    messages.verify();
    EXPECT_FALSE(w->Registro_da_Qtde_Produzida_Efetuado_com_Sucesso);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(LanctoQtdeProduzida, SemEventoDeProducao_ErroInesperado_Fecha)
{
    // The window is built here without janela() because it must already be closed when its state
    // is read; processEvents lets pending events run first.
    TfrmPR_Prod_Lancto_Qtde_Produzida sem(&session.main());
    sem.ID_Recurso_Lancto_Qtde_Produzida = 9;
    messages.expect(Information, "Erro Inesperado!!! Favor tentar novamente!!!");
    sem.show(); // it closes as soon as it is shown
    QApplication::processEvents();
    messages.verify();
    EXPECT_FALSE(sem.isVisible());
    EXPECT_EQ(sem.result(), QDialog::Rejected);
    EXPECT_FALSE(sem.Registro_da_Qtde_Produzida_Efetuado_com_Sucesso);
}

TEST_F(LanctoQtdeProduzida, Cancelar_NadaEnviado)
{
    // The 6 would be accepted by btnConfirmar without a question, so the missing command is due to
    // the cancel button alone.
    auto w = janela();
    w->edtQtde_Produzida->setValue(vx::Decimal::fromString(u"6"));
    click(w.get(), "btnCancelar");
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_FALSE(w->Registro_da_Qtde_Produzida_Efetuado_com_Sucesso);
    EXPECT_EQ(w->result(), QDialog::Rejected);
}
