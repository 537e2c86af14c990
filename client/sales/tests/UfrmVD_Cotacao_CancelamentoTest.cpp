// The quotation's cancellation: the confirmation, the reason dialog (its close box and a blank
// justification), the exact command and the list without the cancelled quotation; the views of
// a cancelled quotation.

#include "client/sales/UfrmMotivo_Cancelamento_VD_Cotacao.h"
#include "client/sales/UfrmVD_Cotacao.h"
#include "client/sales/UfrmVD_Informacoes_Cancelamento_Cotacao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Quotation 41 is open and 43 is already cancelled with reason 4, a date, a person and a
// justification. Reason 5 belongs to company 2 and must not be offered in company 1.
const QString kCancelamentoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada');
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES
  (1, 3, 'Preço'), (1, 4, 'Prazo de entrega'), (2, 5, 'Outra empresa');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, ID_Motivo_Cancelamento,
  Data_Cancelamento, ID_Resp_Cancelamento, Justificativa_Cancelamento) VALUES
  (41, 1, 'Forjaria Alfa', 'Chapa', 7, 1, 2, 1200, 1, 10, NULL, NULL, NULL, NULL),
  (43, 1, 'Forjaria Gama', 'Chapa', 7, 2, 2, 1200, 1, 10, 4, '2024-03-10 15:20:00', 5, 'Cliente sem pressa');
)");

// Works as user 5 of company 1 with representative 7, the representative of both quotations.
class CotacaoCancelamento : public RegistroTeste {
protected:
    CotacaoCancelamento() : RegistroTeste(kCancelamentoFixture, 1, 5)
    {
        session.server.grant({"VD_Cotacao"});
        session.main().ID_Representante_Atual = 7;
    }

    // Opens the quotations and puts the cursor on the given one. A quotation that is not listed is
    // reported as a failure at once, as the clicks that follow would act on some other row.
    std::unique_ptr<TfrmVD_Cotacao> abrirEm(int cotacao)
    {
        auto w = std::make_unique<TfrmVD_Cotacao>(&session.main());
        w->ID_Pedido_Venda = 0;
        showWindow(w.get());
        if (!w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(cotacao)))
            fail(QStringLiteral("quotation %1 not listed").arg(cotacao));
        // Forgets what the server recorded while the window opened, so that later checks see only
        // what the test itself caused.
        session.server.clearRecords();
        return w;
    }

    // Picks the cancellations out of the recorded commands by their opening tag, so other traffic
    // does not disturb the comparison.
    QStringList cancelamentos()
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<cancelar_vd_cotacao>")))
                r << c;
        return r;
    }

    Modals modals;
};

} // namespace

// Makes three attempts on the same quotation: refused at the question, closed at the reason
// dialog, and completed after two refusals inside the dialog.
TEST_F(CotacaoCancelamento, FechadoSemMotivo_NadaEnviado_JustificativaEmBrancoRecusada_MotivoEJustificativaCancelam)
{
    auto w = abrirEm(41);
    ASSERT_TRUE(w->btnCancelar_VD_Cotacao->isVisible());
    // No reason dialog is expected here, because a No must end the process before it opens.
    messages.expect(Confirmation, "Confirma o cancelamento desta cotação?", Answer::No);
    click(w->btnCancelar_VD_Cotacao);
    messages.verify();

    messages.expect(Confirmation, "Confirma o cancelamento desta cotação?", Answer::Yes);
    // Rejecting the dialog stands for its close box. The message about the absent reason then
    // comes from the quotation window, after the dialog has gone.
    modals.expect("TfrmMotivo_Cancelamento_VD_Cotacao", [](QWidget &j) { reject(j); });
    messages.expect(Information, "Deve ser informado o motivo do cancelamento!");
    click(w->btnCancelar_VD_Cotacao);
    modals.verify();
    messages.verify();
    // Covers both attempts so far: neither the No nor the closed dialog may have sent a command.
    EXPECT_TRUE(cancelamentos().isEmpty());

    messages.expect(Confirmation, "Confirma o cancelamento desta cotação?", Answer::Yes);
    // The typed form of expect gives the handler the real dialog, so it can work its fields while
    // the click below is still waiting for the dialog to end.
    modals.expect<TfrmMotivo_Cancelamento_VD_Cotacao>("TfrmMotivo_Cancelamento_VD_Cotacao", [this](TfrmMotivo_Cancelamento_VD_Cotacao &j) {
        EXPECT_EQ(j.windowTitle(), "Cancelamento de Cotação");
        EXPECT_EQ(j.dblkpMotivo->count(), 3) << "the empty choice and company 1's two reasons";
        messages.expect(Information, "Deve ser informado o motivo e justificativa!");
        click(j.btnAprovGerencia);
        escolher(j.dblkpMotivo, "Preço");
        // A reason is chosen now, so the second refusal is due to the justification alone: three
        // blanks count as empty.
        j.memoJustificativa->setPlainText(QStringLiteral("   "));
        messages.expect(Information, "Deve ser informado o motivo e justificativa!");
        click(j.btnAprovGerencia);
        EXPECT_TRUE(j.isVisible());
        // The trailing blank is there on purpose: the command below must carry the justification
        // without it.
        j.memoJustificativa->setPlainText(QStringLiteral("Preço alto "));
        click(j.btnAprovGerencia);
    });
    click(w->btnCancelar_VD_Cotacao);
    modals.verify();
    messages.verify();
    // The whole text is compared, so a changed tag or order fails too. Reason 3 is the chosen
    // "Preço" and 5 is the user who cancels.
    EXPECT_EQ(cancelamentos(), QStringList{"<cancelar_vd_cotacao><id_cotacao_venda>41</id_cotacao_venda><id_motivo_cancelamento>3"
                                           "</id_motivo_cancelamento><justificativa_cancelamento>Preço alto</justificativa_cancelamento>"
                                           "<id_resp_cancelamento>5</id_resp_cancelamento></cancelar_vd_cotacao>"});
    // The status went from 1 to 2, and the reason and the person are stored with it.
    EXPECT_EQ(servidor("SELECT ID_Status_Cotacao_Venda || '|' || ID_Motivo_Cancelamento || '|' || ID_Resp_Cancelamento FROM VD_Cotacao "
                       "WHERE ID_Cotacao_Venda = 41"),
              "2|3|5");
    EXPECT_FALSE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(41))) << "only open quotations are listed";
}

// Shows the data of one cancelled quotation in two places, the dialog behind the quotation
// window's button and the separate information window.
TEST_F(CotacaoCancelamento, InformacoesDaCotacaoCancelada_NaJanelaENaVisaoPorNome)
{
    auto w = std::make_unique<TfrmVD_Cotacao>(&session.main());
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, "
                                       "Acesso_Permitido) VALUES (1, 5, 12, 'S')"));
    showWindow(w.get());
    // The cancelled quotation, as a search would list it.
    Reabrir_Tabela(w->cdsVD_Cotacao, QStringLiteral("Select * From VD_Cotacao Where ID_Cotacao_Venda = 43"));
    // Called by hand so that the buttons are set for the row just loaded. For a cancelled
    // quotation the reason can be seen and the cancel button is hidden.
    w->cdsVD_CotacaoAfterScroll();
    ASSERT_TRUE(w->btnMotivo_Cancelamento->isEnabled());
    EXPECT_FALSE(w->btnCancelar_VD_Cotacao->isVisible());
    // The dialog is matched by its object name, without the leading T of the class. The quotation
    // window has to fill these fields before showing it, with the reason as text and not as its
    // number.
    modals.expect<TfrmMotivo_de_Cancelamento>("frmMotivo_de_Cancelamento", [](TfrmMotivo_de_Cancelamento &j) {
        EXPECT_EQ(j.Identificador_Processo, "Cotação de Vendas: 43");
        EXPECT_EQ(j.Data_Cancelamento, "10/03/2024 15:20:00");
        EXPECT_EQ(j.Motivo_Cancelamento, "Prazo de entrega");
        EXPECT_EQ(j.Justificativa_Cancelamento, "Cliente sem pressa");
        EXPECT_EQ(j.ID_Entidade_Resp_Cancelamento, 5);
    });
    click(w->btnMotivo_Cancelamento);
    modals.verify();

    TfrmVD_Informacoes_Cancelamento_Cotacao info(&session.main());
    // This window receives just the quotation number and has to find the date, reason and
    // justification itself.
    info.setProperty("ID_Cotacao_Venda", 43);
    showWindow(&info);
    EXPECT_EQ(info.windowTitle(), "Informações de Cancelamento de Cotação");
    // Only the day is shown here, while the dialog above also gives the time.
    EXPECT_EQ(info.edtData->text(), "10/03/2024");
    EXPECT_EQ(info.edtMotivo->text(), "Prazo de entrega");
    EXPECT_EQ(info.memoJustificativa->toPlainText(), "Cliente sem pressa");
}
