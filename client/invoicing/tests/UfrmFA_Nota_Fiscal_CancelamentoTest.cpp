// The invoice window's cancellation paths: who may cancel, the notification with its dialog
// loop, the cancellation and annulment commands through the server, the cancellation data, the
// NF-e events grid, the re-sent XML and the invoice's titles.

#include "client/finance/UfrmFI_Retornar_Todos_Vencimentos_NF.h"
#include "client/invoicing/UfrmFA_Motivo_Cancelamento_NF.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Company 1 (NF-e when nfe is "S"): user 3 (bia) works, ana (2) is the cancellation responsible,
// carla and dora the finance department. Invoices of ACME (500), all active unless said:
// 101 issued today by bia with payment condition 7 and three titles; 102 issued yesterday by
// bia; 103 today by ana; 104 today by bia with a correction letter awaiting approval; 105 open;
// 106 printed (3), an NF-e with key and events; 107 cancelled (5).
QString cancFixture(const char *nfe, const QString &pasta)
{
    // Today and yesterday both matter because the issuer may cancel only on the day of issue. The
    // accounting months of both dates are opened; the second insert is skipped when they share a
    // month, and takes effect on the first day of a month, when yesterday lies in the month
    // before.
    const QDate hoje = QDate::currentDate(), ontem = hoje.addDays(-1);
    const QString h = hoje.toString(QStringLiteral("yyyy-MM-dd")), o = ontem.toString(QStringLiteral("yyyy-MM-dd"));
    return QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana', 'ana'), (3, 'Bia', 'bia'), (4, 'Carla', 'carla'),
  (5, 'Dora', 'dora');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 3, 52, 'S');
INSERT INTO PG_Parametro (ID_Empresa, Nota_Fiscal_Eletronica) VALUES (1, '%1');
INSERT INTO FA_Parametro (ID_Empresa, ID_Resp_Cancelamento_NF_Fat, Responsaveis_Depto_Financeiro, NFE_Path_Arquivos_XML)
  VALUES (1, 2, 'carla;dora', '%4');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (%5, %6, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) SELECT %7, %8, 'S' WHERE NOT EXISTS (SELECT 1 FROM CT_Ano_Mes WHERE Ano = %7 AND Mes = %8);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail_NFE) VALUES (500, 1, 'ACME LTDA', '12345678000195',
  'nfe@acme.com.br');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Resp_Emissao_NF, ID_Status_Faturamento, Data_Emissao_NF_Fat,
                            ID_Condicao_Pagamento, Chave_Acesso_NFE) VALUES
  (1, 101, 1, 500, 3, 2, '%2 00:00:00', 7, NULL), (1, 102, 1, 500, 3, 2, '%3 00:00:00', NULL, NULL),
  (1, 103, 1, 500, 2, 2, '%2 00:00:00', NULL, NULL), (1, 104, 1, 500, 3, 2, '%2 00:00:00', NULL, NULL),
  (1, 105, 1, 500, 3, 1, '%2 00:00:00', NULL, NULL), (1, 106, 1, 500, 3, 3, '%2 00:00:00', NULL, '35240112345678000195550010000001061000001064');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Resp_Emissao_NF, ID_Status_Faturamento, Data_Emissao_NF_Fat,
                            Data_Cancelamento_NF, Motivo_Cancelamento_NF, ID_Resp_Cancelamento_NF) VALUES
  (1, 107, 1, 500, 3, 5, '2024-01-15 00:00:00', '2024-01-16 09:30:00', 'Pedido em duplicidade', 2);
INSERT INTO FA_Nota_Fiscal_Carta_Correcao (ID_Serie, ID_Nota_Fiscal, ID_Carta_Correcao, ID_Status_Carta_Correcao) VALUES (1, 104, 1, 4);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Terceiro_Cobranca, ID_Especie_Titulo, ID_Status_Titulo, Numero_Documento,
                       FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao, Data_Vencimento, Titulo_Valor, Titulo_Saldo) VALUES
  (1, 1, 500, 500, 1, 1, 101, '00000101', '01', '%2 00:00:00', '2031-01-10', 100, 100),
  (2, 1, 500, 500, 1, 1, 101, '00000101', '02', '%2 00:00:00', '2031-02-10', 100, 100),
  (3, 1, 500, 500, 1, 1, 101, '00000101', '03', '%2 00:00:00', '2031-03-10', 100, 100);
INSERT INTO FA_Nota_Fiscal_NFe_Evento (ID_Serie, ID_Nota_Fiscal, ID_NFe_Evento, Tipo_Evento, Numero_Protocolo, Data_e_Hora, Descricao_Evento)
  VALUES (1, 106, 1, '110100', '135240000001061', '2024-01-15 10:00:00', 'Autorizado o uso da NF-e'),
  (1, 106, 2, '110110', '135240000001062', '2024-01-15 11:00:00', 'Carta de Correção registrada'),
  (1, 106, 3, '123456', NULL, '2024-01-15 12:00:00', 'Outro'),
  (1, 106, 4, '999999', NULL, '2024-01-15 09:00:00', 'Evento da empresa');
)")
        .arg(QString::fromLatin1(nfe), h, o, pasta)
        .arg(hoje.year())
        .arg(hoje.month())
        .arg(ontem.year())
        .arg(ontem.month());
}

// cancComando spells this same sentence out inside its XML, so the two must be changed together.
const QString kCancMotivo = QStringLiteral("Cliente desistiu da compra");

// The command of user 3 for invoice 101 with that reason.
QString cancComando(const char *nome)
{
    // The name fills both the opening and the closing tag, which lets the cancellation and the
    // annulment share one text: the two commands differ in their element name and carry the same
    // six children.
    const QString n = QString::fromLatin1(nome);
    return QStringLiteral("<%1><id_empresa_faturamento>1</id_empresa_faturamento><id_empresa_atual>1</id_empresa_atual><id_serie>1</id_serie>"
                          "<id_nota_fiscal>101</id_nota_fiscal><id_resp_cancelamento_nf>3</id_resp_cancelamento_nf><motivo_cancelamento_nf>"
                          "Cliente desistiu da compra</motivo_cancelamento_nf></%1>")
        .arg(n);
}

// The NF-e folder, made before the session that names it.
struct CancPasta {
    // QTemporaryDir deletes the folder and its contents when it is destroyed.
    QTemporaryDir pasta_;
};

// The order of the bases matters. CancPasta is constructed first, so the folder exists when its
// path goes into the fixture SQL passed to RegistroTeste, and it is destroyed last, after the
// session. As an ordinary member the folder would not yet be constructed when the base needs its
// path.
class NotaFiscalCancelamento : protected CancPasta, public RegistroTeste {
protected:
    // The session works in company 1 as user 3, who issued several of the invoices but is not the
    // cancellation responsible. The nfe flag defaults to an NF-e company.
    explicit NotaFiscalCancelamento(const char *nfe = "S") : RegistroTeste(cancFixture(nfe, pasta_.path()), 1, 3)
    {
        session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {52});
    }

    // Opens the window on a single invoice. The three keys are set before the window is shown, as
    // they decide what it loads. The caller owns the window: a call used as a temporary, as in
    // nota(101)->..., destroys it at the end of that statement.
    std::unique_ptr<TfrmFA_Nota_Fiscal> nota(int numero)
    {
        auto w = std::make_unique<TfrmFA_Nota_Fiscal>(&session.main());
        w->setProperty("ID_Empresa", 1);
        w->setProperty("ID_Serie", 1);
        w->setProperty("ID_Nota_Fiscal", numero);
        showWindow(w.get());
        return w;
    }

    // The reason dialog answered with the reason and the button.
    void motivo(const QString &texto, const char *botao)
    {
        // Only queues the answer, so it has to be called before the click that opens the dialog.
        // The texts are captured by copy because the handler runs later.
        modals.expect<TfrmFA_Motivo_Cancelamento_NF>("frmFA_Motivo_Cancelamento_NF", [texto, botao](TfrmFA_Motivo_Cancelamento_NF &d) {
            typeText(d.edtMotivo_Cancelamento_NF, texto);
            click(&d, QString::fromLatin1(botao));
        });
    }

    // The notification dialog: its subject, recipients and body checked, closed by the button.
    void email(const QString &assunto, const QString &para, const QString &corpo, const char *botao)
    {
        // Queued like the reason, and to be called after it, since the notification opens second.
        // Each call answers one opening, so a dialog that comes back needs a second call.
        modals.expect("TfrmPG_Envio_EMail", [=](QWidget &j) {
            EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), assunto);
            EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), para);
            EXPECT_EQ(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText(), corpo);
            click(&j, QString::fromLatin1(botao));
        });
    }

    // Reads the server's table and not the window's dataset, whose row may still hold the status
    // it was loaded with.
    QString status(int numero)
    {
        return servidor(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = %1").arg(numero));
    }

    // Shared by the helpers and the tests, so that all expected dialogs stand in one queue.
    Modals modals;
};

// The same invoices in a company without NF-e, where a cancellation or annulment takes effect at
// once instead of awaiting the tax authority.
class NotaFiscalAnulacao : public NotaFiscalCancelamento {
protected:
    NotaFiscalAnulacao() : NotaFiscalCancelamento("N") {}
};

// An invoice and the refusal it must get. The window test and the server test both use it, which
// holds the two sides to the same wording.
struct CancRecusa {
    int nota;
    const char *mensagem;
};

} // namespace

TEST_F(NotaFiscalCancelamento, Checks_EachRefusalShowsItsMessageAndSendsNothing)
{
    // The user is bia, not the responsible. 102 is her own but from yesterday, so only the
    // responsible may cancel it; 103 is from today but issued by ana; 104 is hers and from today
    // but has a correction letter pending; 105 is still in status 1.
    const CancRecusa casos[] = {
        {102, "Somente o usuário definido como Responsável pelo Cancelamento tem permissão para efetuar o Cancelamento / Anulação."},
        {103, "Somente o usuário definido como Responsável pelo Cancelamento ou Emissor da Nota Fiscal \rtem permissão para efetuar o "
              "Cancelamento / Anulação."},
        {104, "Impossível Cancelar, pois existe Carta de Correção Pendente de Processamento ou Aprovação. Verifique!!!"},
        {105, "Nota Fiscal em Status que impede o Cancelamento"},
    };
    for (const CancRecusa &c : casos) {
        SCOPED_TRACE(c.nota);
        auto w = nota(c.nota);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        // Calls the handler directly instead of clicking. The cancel button is not enabled for an
        // invoice in status 1 such as 105, and the check inside the handler has to be reached all
        // the same.
        w->btnCancelar_AnularClick();
        messages.verify();
    }
    // An invoiced request created from the invoice, then a closed accounting month.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Solicitacao_NF_Criada = 9 WHERE ID_Nota_Fiscal = 101;"
                                       "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Solicitacao_NF)"
                                       " VALUES (1, 103, 1, 1, 9);"));
    messages.expect(Information, QStringLiteral("Existe faturamento de uma solicitação de NF gerada à partir desta Nota Fiscal. Verifique!"));
    nota(101)->btnCancelar_AnularClick();
    messages.verify();
    // With 103 cancelled, its item no longer counts as a billing of the request, so that refusal
    // is lifted and the closed month becomes the reason shown. Every month is closed, so the
    // result does not depend on the date of the run.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 5 WHERE ID_Nota_Fiscal = 103;"
                                       "UPDATE CT_Ano_Mes SET Disponivel = 'N';"));
    messages.expect(Information, QStringLiteral("Não é possível efetuar o cancelamento ou a anulação da Nota Fiscal, pois o Ano/Mês Contábil não "
                                                "esta disponível!"));
    nota(101)->btnCancelar_AnularClick();
    messages.verify();
    // The months are opened again, or the next attempt would be refused before it reached the
    // confirmation and the reason dialog.
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'S';"));
    // A blank reason stops after the dialog.
    auto w = nota(101);
    // Two messages around one dialog: the confirmation comes before the reason is asked, the
    // complaint after it closes. Three blanks count as no reason.
    messages.expect(Confirmation, QStringLiteral("Esta Nota Fiscal será Cancelada / Anulada.\rConfirma a Operação?"), vx::Answer::Yes)
        .expect(Information, QStringLiteral("É obrigatório informar o motivo do Cancelamento / Anulação da Nota Fiscal!"));
    motivo(QStringLiteral("   "), "btnSair");
    click(w->btnCancelar_Anular);
    messages.verify();
    modals.verify();
    // The records were not cleared during the test, so these two checks cover all the refusals
    // above and not just the last.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("cancelar_fa_nota_fiscal")).isEmpty());
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("anular_fa_nota_fiscal")).isEmpty());
}

// Runs the cancellation twice on the same window, first abandoned and then carried through. The
// abandoned run must leave nothing behind that would change the second.
TEST_F(NotaFiscalCancelamento, Cancel_NotificationLoop_ThenTheRequestTheServerKeepsAwaitingTheAuthority)
{
    auto w = nota(101);
    ASSERT_TRUE(w->btnCancelar_Anular->isEnabled());
    // For an NF-e the subject pads the number to six digits, 101 becoming 000101; in a company
    // without NF-e it stands unpadded, as the tests of NotaFiscalAnulacao show.
    const QString assunto = QStringLiteral("Solicitação de Cancelamento de NF-e 1-000101");
    const QString corpo = QStringLiteral("Solicitado o Cancelamento da NF-e por Usuário de Teste\nObservações: ") + kCancMotivo;
    // The finance department from FA_Parametro comes first, then the login of the cancellation
    // responsible. Finance is included because invoice 101 has a payment condition; 102, which has
    // none, is announced to the responsible alone.
    const QString para = QStringLiteral("carla;dora;ana");
    // The question is put negatively: Yes confirms that no e-mail is wanted and ends the
    // operation, while No leads back to the notification dialog.
    const QString desistir = QStringLiteral("Para cancelar a Nota Fiscal, uma notificação precisa ser enviada ao Responsável do Depto Fiscal.\r"
                                            "Tem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.");
    const QString confirmar = QStringLiteral("Esta Nota Fiscal será Cancelada / Anulada.\rConfirma a Operação?");
    // Given up: nothing goes.
    messages.expect(Confirmation, confirmar, vx::Answer::Yes).expect(Confirmation, desistir, vx::Answer::Yes);
    motivo(kCancMotivo, "btnCancelar");
    email(assunto, para, corpo, "btnCancelar");
    click(w->btnCancelar_Anular);
    messages.verify();
    modals.verify();
    // Giving up comes before any sending, so there is neither a command nor a notice.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("cancelar_fa_nota_fiscal")).isEmpty());
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender")).isEmpty());
    // No: the dialog again; sent: the notice to the three users, then the command.
    messages.expect(Confirmation, confirmar, vx::Answer::Yes)
        .expect(Confirmation, desistir, vx::Answer::No)
        .expect(Information, QStringLiteral("Pedido de Cancelamento da Nota Fiscal será enviado a Secretaria da Fazenda do Estado.\r"
                                            "Aguarde retorno referente a solicitação de Cancelamento."));
    motivo(kCancMotivo, "btnCancelar");
    email(assunto, para, corpo, "btnCancelar");
    email(assunto, para, corpo, "btnEnviar");
    click(w->btnCancelar_Anular);
    messages.verify();
    modals.verify();
    const QStringList avisos = session.server.commandTexts(QStringLiteral("email_sender"));
    // One notice for each of the three recipients, not a single one addressed to all.
    EXPECT_EQ(avisos.size(), 3);
    for (const QString &a : avisos)
        EXPECT_TRUE(a.contains(assunto)) << a.toStdString();
    // Exactly one command although the button was clicked twice: the abandoned run added none.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("cancelar_fa_nota_fiscal")),
              QStringList{cancComando("cancelar_fa_nota_fiscal")});
    // An NF-e is not cancelled yet. The invoice waits in status 10 for the authority's answer, and
    // its three titles keep status 1 until then.
    EXPECT_EQ(status(101), QStringLiteral("10"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Status_Titulo = 1")), QStringLiteral("3"));
}

// The server asks the same of the session's user whatever the window checked.
TEST_F(NotaFiscalCancelamento, Server_RefusesAUserWhoIsNeitherResponsibleNorTodaysIssuer)
{
    // The first two cases of the window's test, with the same texts. The commands go straight to
    // the server, so its own check has to refuse them.
    const CancRecusa casos[] = {
        {102, "Somente o usuário definido como Responsável pelo Cancelamento tem permissão para efetuar o Cancelamento / Anulação."},
        {103, "Somente o usuário definido como Responsável pelo Cancelamento ou Emissor da Nota Fiscal \rtem permissão para efetuar o "
              "Cancelamento / Anulação."},
    };
    for (const CancRecusa &c : casos) {
        SCOPED_TRACE(c.nota);
        QString texto = cancComando("cancelar_fa_nota_fiscal");
        // Only the invoice number is replaced; the tag is part of the search text, so no other
        // value in the command can match.
        texto.replace(QStringLiteral("<id_nota_fiscal>101<"), QStringLiteral("<id_nota_fiscal>%1<").arg(c.nota));
        // The refusal comes back in Recusa as an answer to the command, and the status below must
        // still be 2.
        EXPECT_EQ(Executar_Comando(Enviar_Comando_SFA, texto).Recusa, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(status(c.nota), QStringLiteral("2"));
    }
}

TEST_F(NotaFiscalCancelamento, Cancel_AServerRefusalIsShownVerbatim)
{
    auto w = nota(101);
    // The prepared answer stands for a refusal the window cannot foresee. The text inside
    // mensagem_rejeicao must reach the user unchanged, in place of the notice that the request
    // goes to the authority.
    session.server.reply(QStringLiteral("SFA"), QStringLiteral("cancelar_fa_nota_fiscal"),
                         QStringLiteral("<cancelar_fa_nota_fiscal><mensagem_rejeicao>Nota em uso.</mensagem_rejeicao></cancelar_fa_nota_fiscal>"));
    messages.expect(Confirmation, QStringLiteral("Esta Nota Fiscal será Cancelada / Anulada.\rConfirma a Operação?"), vx::Answer::Yes)
        .expect(Information, QStringLiteral("Nota em uso."));
    motivo(kCancMotivo, "btnCancelar");
    // The contents of the notification are not checked here; it is only sent, so that the command
    // follows.
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) { click(&j, "btnEnviar"); });
    click(w->btnCancelar_Anular);
    messages.verify();
    modals.verify();
    // A refused cancellation leaves the invoice active.
    EXPECT_EQ(status(101), QStringLiteral("2"));
}

TEST_F(NotaFiscalAnulacao, Annul_WithoutNFe_SendsTheSameSixChildren_InvoiceCancelledWithItsTitles)
{
    auto w = nota(101);
    // Just the confirmation is expected. Without NF-e there is no authority to wait for, so the
    // closing notice of the NF-e path must not appear.
    messages.expect(Confirmation, QStringLiteral("Esta Nota Fiscal será Cancelada / Anulada.\rConfirma a Operação?"), vx::Answer::Yes);
    motivo(kCancMotivo, "btnAnular");
    email(QStringLiteral("Anulação da Nota Fiscal 1-101"), QStringLiteral("carla;dora;ana"),
          QStringLiteral("Nota Fiscal Anulada por Usuário de Teste\nObservações: ") + kCancMotivo, "btnEnviar");
    click(w->btnCancelar_Anular);
    messages.verify();
    modals.verify();
    // The XML differs from a cancellation in its element name alone.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("anular_fa_nota_fiscal")),
              QStringList{cancComando("anular_fa_nota_fiscal")});
    // The annulment is complete as soon as the server has handled the command: the invoice goes to
    // status 5 and its three titles to status 2, with no intermediate status 10.
    EXPECT_EQ(status(101), QStringLiteral("5"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Status_Titulo = 2")), QStringLiteral("3"));
}

TEST_F(NotaFiscalAnulacao, Cancel_WithoutPaymentConditionOnlyTheFiscalResponsible_CancelledAtOnce)
{
    // Makes bia the responsible. Invoice 102 was issued yesterday, so being its issuer would not
    // be enough to cancel it.
    session.server.exec(QStringLiteral("UPDATE FA_Parametro SET ID_Resp_Cancelamento_NF_Fat = 3;"));
    auto w = nota(102);
    messages.expect(Confirmation, QStringLiteral("Esta Nota Fiscal será Cancelada / Anulada.\rConfirma a Operação?"), vx::Answer::Yes);
    motivo(kCancMotivo, "btnCancelar");
    // With no payment condition finance has no part in the notice, and the responsible is now bia
    // herself, so hers is the one login in the list.
    email(QStringLiteral("Cancelamento da Nota Fiscal 1-102"), QStringLiteral("bia"),
          QStringLiteral("Nota Fiscal Cancelada por Usuário de Teste\nObservações: ") + kCancMotivo, "btnEnviar");
    click(w->btnCancelar_Anular);
    messages.verify();
    modals.verify();
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("email_sender")).size(), 1);
    // A plain cancellation also ends in status 5 directly when the company does not use NF-e.
    EXPECT_EQ(status(102), QStringLiteral("5"));
}

// The window hands the stored cancellation over in the dialog's fields: the series identifier and
// the unpadded number, the date as day/month/year with its time, the reason, and the responsible
// as an id and not a name.
TEST_F(NotaFiscalCancelamento, CancellationData_ShowsTheSeriesNumberReasonAndResponsible)
{
    auto w = nota(107);
    ASSERT_TRUE(w->btnDados_Cancelamento->isEnabled());
    modals.expect<TfrmMotivo_de_Cancelamento>("frmMotivo_de_Cancelamento", [](TfrmMotivo_de_Cancelamento &d) {
        EXPECT_EQ(d.Identificador_Processo, QStringLiteral("Série/Nota Fiscal: 1/107"));
        EXPECT_EQ(d.Data_Cancelamento, QStringLiteral("16/01/2024 09:30:00"));
        EXPECT_EQ(d.Motivo_Cancelamento, QStringLiteral("Pedido em duplicidade"));
        EXPECT_EQ(d.ID_Entidade_Resp_Cancelamento, 2);
    });
    click(w->btnDados_Cancelamento);
    modals.verify();
    // Invoice 101 is active and has no cancellation to show, so the button is disabled.
    EXPECT_FALSE(nota(101)->btnDados_Cancelamento->isEnabled());
}

TEST_F(NotaFiscalCancelamento, Events_NamedByType_OrderedByTime_ALetterOpensItsWindow)
{
    auto w = nota(106);
    vx::ClientDataSet &ev = w->cdsFA_Nota_Fiscal_NFe_Evento;
    // The order is by time, not by id: event 4 at 09:00, then 1, 2 and 3 at 10:00, 11:00 and
    // 12:00. Type 123456 has no name, so its text is empty, yet the row stays in the grid.
    EXPECT_EQ(coluna(ev, QStringLiteral("Descricao_Tipo_Evento")),
              QStringList({"Evento Vandrelux", "Autorização", "Carta de Correção", ""}));
    vx::WindowRegistry &registro = vx::WindowRegistry::instance();
    const QString carta = QStringLiteral("TfrmFA_Nota_Fiscal_Carta_Correcao");
    // The registry is a single instance shared by the whole test program, so the present factory
    // is kept and put back at the end.
    const vx::WindowRegistry::Factory anterior = registro.factory(carta);
    // A plain dialog takes the place of the letter window, as only the keys it receives matter
    // here. Its object name is the registered name, which is what the expectation below looks for.
    registro.add(carta, [carta](QWidget *dono) {
        auto *d = new QDialog(dono);
        d->setObjectName(carta);
        vx::takeEveryProperty(d);
        return d;
    });
    // An authorisation does nothing; a correction letter opens its window with its four keys.
    ASSERT_TRUE(ev.locate(QStringLiteral("Tipo_Evento"), vx::Value(QStringLiteral("110100"))));
    // No dialog has been queued at this point, so the double click on the authorisation has to
    // pass without opening one.
    w->dbgEventos_NFeDblClick();
    // The keys are those of the current event, number 2 of invoice 106 in series 1. They arrive as
    // properties, which lets the caller do without the letter window's class.
    modals.expect(carta, [](QWidget &d) {
        EXPECT_EQ(d.property("ID_Serie_Selecionada").toLongLong(), 1);
        EXPECT_EQ(d.property("ID_Nota_Fiscal_Selecionada").toLongLong(), 106);
        EXPECT_EQ(d.property("Tipo_Evento_Selecionado").toString(), QStringLiteral("110110"));
        EXPECT_EQ(d.property("ID_NFe_Evento_Selecionado").toLongLong(), 2);
    });
    ASSERT_TRUE(ev.locate(QStringLiteral("Tipo_Evento"), vx::Value(QStringLiteral("110110"))));
    w->dbgEventos_NFeDblClick();
    modals.verify();
    // If nothing was registered before, the entry is removed instead of being set to an empty
    // factory.
    if (anterior)
        registro.add(carta, anterior);
    else
        registro.remove(carta);
    // A title click orders by that column.
    w->dbgEventos_NFe->onTitleClick(ev.fieldByName(QStringLiteral("ID_NFe_Evento")));
    EXPECT_EQ(coluna(ev, QStringLiteral("ID_NFe_Evento")), QStringList({"1", "2", "3", "4"}));
}

// The conditions are met one at a time: the status, then the key, then the file. Invoice 101 has
// no key either but gets the message about the status, which shows that the status is checked
// first.
TEST_F(NotaFiscalCancelamento, ResendXml_RefusalsThenTheFileGoesAttachedFromTheServer)
{
    auto ativa = nota(101);
    messages.expect(Information, QStringLiteral("Status atual da NF-e não permite o envio de XML para o Cliente. Verifique"));
    click(ativa->btnReenviar_XML_NFe);
    messages.verify();
    // Status 3 lets 102 pass the first check, so that its missing key is what stops it.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 3 WHERE ID_Nota_Fiscal = 102;"));
    auto semChave = nota(102);
    messages.expect(Information, QStringLiteral("Nota Fiscal selecionada não é uma NF-e, portanto, não possui XML à ser enviado!"));
    click(semChave->btnReenviar_XML_NFe);
    messages.verify();
    auto w = nota(106);
    const QString chave = QStringLiteral("35240112345678000195550010000001061000001064");
    // The file is found by the access key alone, in the folder Autorizadas under the company's XML
    // path. The window gives the path with native separators, so the expectations convert it as
    // well.
    const QString arquivo = QDir(pasta_.path()).filePath(QStringLiteral("Autorizadas/") + chave + QStringLiteral("-nfe-auth.xml"));
    EXPECT_EQ(w->Retornar_Caminho_XML_Autorizado(), QDir::toNativeSeparators(arquivo));
    // Invoice 106 meets the status and key conditions but its file does not exist yet. The user is
    // told so and no command goes to the server.
    messages.expect(Information, QStringLiteral("XML NF-e não foi Reenviado"));
    click(w->btnReenviar_XML_NFe);
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender_externo")).isEmpty());
    // The window stays open while the file is created, so the second click has to look for it
    // afresh.
    ASSERT_TRUE(QDir(pasta_.path()).mkpath(QStringLiteral("Autorizadas")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nfeProc versao=\"4.00\"/>");
    // Closing writes the buffered content to disk before the click sends the file.
    f.close();
    messages.expect(Information, QStringLiteral("XML NF-e foi Reenviado"));
    click(w->btnReenviar_XML_NFe);
    messages.verify();
    // The command carries the path and not the content, so the server must be able to read the
    // file there. The address is the customer's EMail_NFE, and the subject pads the number to nine
    // digits, 106 becoming 000000106.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("email_sender_externo")),
              QStringList{QStringLiteral("<email_sender_externo><to_adress>nfe@acme.com.br</to_adress><assunto>Vandrelux - Nota Fiscal "
                                         "Eletrônica Nº 000000106</assunto><path_anexo>")
                          + QDir::toNativeSeparators(arquivo)
                          + QStringLiteral("</path_anexo><id_empresa>1</id_empresa><formato_html>S</formato_html></email_sender_externo>")});
    // The outgoing message names the attachment by its file name alone, without the folder.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Nome_Anexo FROM VX_EMail_Saida")), chave + QStringLiteral("-nfe-auth.xml"));
}

// Without titles the window says so and opens no dialog. The three titles of 101 carry its number
// in Numero_Documento.
TEST_F(NotaFiscalCancelamento, Titles_NoneIsSaid_ThreeListedByDueDateDescending)
{
    auto semTitulos = nota(102);
    messages.expect(Information, QStringLiteral("Não foram encontrados títulos para esta Nota Fiscal"));
    click(semTitulos->btnVencimentos);
    messages.verify();
    auto w = nota(101);
    modals.expect<TfrmFI_Retornar_Todos_Vencimentos_NF>("frmFI_Retornar_Todos_Vencimentos_NF", [](TfrmFI_Retornar_Todos_Vencimentos_NF &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Vencimentos da Nota Fiscal"));
        // The latest due date comes first, so instalment 03 of March 2031 leads and 01 of January
        // closes the list. The number joins the title and its instalment with a slash.
        EXPECT_EQ(coluna(v.RxMD_Vencimentos_do_Titulo, QStringLiteral("Numero_Titulo")),
                  QStringList({"00000101/03", "00000101/02", "00000101/01"}));
        // The cursor has to stand on the first row, the latest instalment, when the list is shown;
        // the value is checked on that row, with two decimals and a comma.
        EXPECT_EQ(v.RxMD_Vencimentos_do_Titulo.fieldByName(QStringLiteral("Numero_Titulo"))->asString(), QStringLiteral("00000101/03"));
        EXPECT_EQ(v.RxMD_Vencimentos_do_Titulo.fieldByName(QStringLiteral("Titulo_Valor"))->displayText(), QStringLiteral("100,00"));
    });
    click(w->btnVencimentos);
    modals.verify();
}
