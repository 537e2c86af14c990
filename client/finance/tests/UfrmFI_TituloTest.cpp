// The title register: the inclusion command as sent, the interest balance kept against what
// was settled, the liquidated title's rule, the due-date notice, the cancellation, the
// fingerprint confirmation, the server's refusal shown with the record left in editing, the late
// interest, the write-off request and the payable's slip line.

#include "client/finance/Linha_Digitavel.h"
#include "client/finance/UfrmFI_Titulo.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/UfrmCA_Validar_Impressao_Digital.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Company 1, whose accounting month of March 2024 is open: the test's user (1) includes,
// alters and cancels titles and is a supervisor (99), as Ana (2) is; Bia (3) is a supervisor
// who left. Accounts 1/2 (receivables' wallet) and 1/8 (a bank). Titles of Forjaria (7): 10 is
// 00000456/01 (1.000,00 due 05/04/2024, interest 10,00 of which 4,00 settled), 12 is liquidated,
// 14 untouched.
const char *const kTitulos = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S'),
  (2, 'Ana', 'ana', 'S'),
  (3, 'Bia', 'bia', 'N');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 26, 'S'), (1, 1, 27, 'S'), (1, 1, 86, 'S'), (1, 1, 99, 'S'), (1, 2, 99, 'S'), (1, 3, 99, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 3, 'S');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (7, 1, 'Forjaria Alfa Ltda', 'Forjaria');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber'), (5, 'Títulos a Pagar'),
  (6, 'Cheques Emitidos');
INSERT INTO FI_Status_Titulo (ID_Status_Titulo, Descr_Status_Titulo) VALUES (1, 'Ativo'), (2, 'Cancelado'), (3, 'Liquidado');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança Simples'), (10, 'Carteira CR');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira - Contas a Receber', 10), (1, 8, 'Banco', 2);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo,
  Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta, Observacao_Titulo, Nao_Transferir_para_Banco) VALUES
  (10, 1, 1, 7, 7, '00000456', '01', '1', 456, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 1000, 1000, 10, 6, 0, 0, 0, '', 1, 2, '', 'N'),
  (12, 1, 1, 7, 7, '00000457', '01', '1', 457, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 3, 500, 0, 0, 0, 0, 0, 0, '', 1, 2, '', 'N'),
  (14, 1, 1, 7, 7, '00000458', '01', '1', 458, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 300, 300, 0, 0, 0, 0, 0, '', 1, 2, '', 'N');
)";

// Each test starts from the seed above and works through the window as a user would: titulo() or
// abrir() opens it, alterar() puts a value into an open title, and the confirm button sends it.
// The outcome is then read from both ends, the command text through enviados() and the stored row
// through estado() or servidor(). Expected messages and dialogs are queued before the click that
// raises them and checked with verify() right after it.
class Titulo : public RegistroTeste {
protected:
    // The seed goes through fromUtf8 because its descriptions carry accents that the expected
    // texts repeat.
    Titulo() : RegistroTeste(QString::fromUtf8(kTitulos))
    {
        // The granted numbers match the behaviour rows the seed gives user 1. A test that takes a
        // right away deletes the row and leaves this grant standing, so a missing row is enough to
        // refuse.
        session.server.grant({QStringLiteral("FI_Titulo")}, {26, 27, 86, 99});
    }

    // The window on one title (the search is not opened).
    std::unique_ptr<TfrmFI_Titulo> titulo(int id)
    {
        // The property is set before the window is shown, so the title is already chosen when
        // showing runs. The window keeps what it read then: a test that changes the row behind it
        // has to do so first, or open another window.
        auto w = std::make_unique<TfrmFI_Titulo>(&session.main());
        w->setProperty("ID_Titulo", id);
        showWindow(w.get());
        return w;
    }

    // The commands "update_fi_titulo" sent, as sent.
    QStringList enviados()
    {
        // Commands are picked by their opening tag, so other commands sent by the window do not
        // disturb the counts. The list covers the whole test, not the last click: two
        // confirmations in one test give a size of 2.
        QStringList textos;
        for (const auto &c : session.server.commands())
            if (c.input.contains(QLatin1String("<update_fi_titulo>")))
                textos << c.input;
        return textos;
    }

    // Status, balance and interest balance of the stored title in one string, the amounts in cents
    // so that no decimal format enters the comparison. Title 10 as seeded, with 1000 and 6, reads
    // "1|100000|600".
    QString estado(int id)
    {
        return servidor(QStringLiteral("SELECT ID_Status_Titulo || '|' || CAST(Titulo_Saldo * 100 AS INTEGER) || '|' || "
                                       "CAST(Juros_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo = %1")
                            .arg(id));
    }

    // Stops short of confirming, so the test can queue the messages, or change the server, between
    // the edit and the click on btnconfirmar. The field is left first, as a user would leave it on
    // the way to the button.
    void alterar(TfrmFI_Titulo &w, vx::DBCalcEdit *edit, const QString &valor)
    {
        click(&w, "btnAlterar");
        replaceText(edit, valor);
        leave(edit);
    }

    // Stands inside the open accounting month of March 2024. The inclusion time in the sent
    // command, 05/03/2024 10:15:00, comes from here, and so does the "today" against which a title
    // is overdue or not.
    FixedClock relogio{QDateTime(QDate(2024, 3, 5), QTime(10, 15))};
    // Holds the handlers for the dialogs to come. A handler runs on the dialog while it is open
    // and has to close it, by accept, reject or a click on one of its buttons.
    Modals modals;
};

} // namespace

// Follows one new title from the empty window to the server and back: what the fields complete by
// themselves, the exact command, the list read again and the movement written.
TEST_F(Titulo, Inclusion_SendsTheDeclarationAndTheElementsInOrder_AndShowsTheNewTitle)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcuraFI_Titulo"));
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    // abrir() opens the register without a title, so the search comes up at once; rejecting it
    // leaves the register open and ready for an inclusion.
    modals.expect("TfrmProcuraFI_Titulo", [](QWidget &p) { reject(p); });
    auto w = abrir<TfrmFI_Titulo>();
    modals.verify();
    click(w.get(), "btnIncluir");
    typeText(w->edtNumero_Titulo, "123");
    // The number is completed on leaving the field: 123 becomes 00000123. The instalment goes the
    // same way, from 1 to 01, which shows in the command further down.
    leave(w->edtNumero_Titulo);
    EXPECT_EQ(w->edtNumero_Titulo->text(), QStringLiteral("00000123"));
    typeText(w->edtParcela, "1");
    leave(w->edtParcela);
    chooseInCombo(w->cboFI_Especie_Titulo, "Duplicatas a Receber");
    // Choosing the species also fills in the account, here 1/2, the receivables' wallet; the user
    // never picks it, yet id_empresa_conta and id_conta depend on it.
    EXPECT_EQ(w->edtDescricao_da_Conta->text(), QStringLiteral("Carteira - Contas a Receber"));
    EXPECT_FALSE(w->btnTerceiro_Cobranca->isEnabled()) << "species 1 takes the third party as billing third party";
    // The two windows talk through dynamic properties: the register sets the default kind of third
    // party before opening the search, and reads the chosen id after it is accepted.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &t) {
        EXPECT_EQ(t.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
        t.setProperty("ID_Terceiro_Selecionado", 7);
        accept(t);
    });
    click(w->btnTerceiro);
    modals.verify();
    EXPECT_EQ(w->edtTerceiro->text(), QStringLiteral("Forjaria Alfa Ltda"));
    // One choice fills both fields, which is why the billing button above is disabled for this
    // species.
    EXPECT_EQ(w->edtTerceiro_Cobranca->text(), QStringLiteral("Forjaria Alfa Ltda"));
    typeText(w->edtSerie, "1");
    typeText(w->edtNumero_Documento, "123");
    leave(w->edtNumero_Documento);
    // Dates are typed as bare digits, day first: 05032024 stands for 05/03/2024.
    replaceText(w->edtData_Emissao, "05032024");
    leave(w->edtData_Emissao);
    replaceText(w->edtData_Vencimento, "05042024");
    leave(w->edtData_Vencimento);
    replaceText(w->edtValor_Nominal, "1234,5");
    leave(w->edtValor_Nominal);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // ASSERT, not EXPECT, because the next check indexes the list and would read past its end if
    // nothing had been sent.
    ASSERT_EQ(enviados().size(), 1);
    // The whole text is compared, so the order of the elements, the carriage return after the
    // declaration and the form of empty elements are all part of the contract. Amounts go with a
    // decimal comma and no trailing zeros, 1234,5. The balance starts equal to the value. Dates
    // never filled in go as 30/12/1899, day zero of Delphi dates, not as empty elements.
    EXPECT_EQ(enviados()[0],
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r<update_fi_titulo><id_movimento>0</id_movimento>"
                             "<id_titulo>0</id_titulo><id_empresa>1</id_empresa><id_tipo_movimento>1</id_tipo_movimento>"
                             "<id_status_titulo>1</id_status_titulo><id_tipo_movimento_item>2</id_tipo_movimento_item>"
                             "<fi_numero_titulo>00000123</fi_numero_titulo><fi_parcela_titulo>01</fi_parcela_titulo>"
                             "<data_inclusao>05/03/2024 10:15:00</data_inclusao><id_especie_titulo>1</id_especie_titulo>"
                             "<id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta><id_resp_inclusao>1</id_resp_inclusao>"
                             "<id_terceiro>7</id_terceiro><id_terceiro_cobranca>7</id_terceiro_cobranca><serie_documento>1</serie_documento>"
                             "<numero_documento>123</numero_documento><data_emissao>05/03/2024</data_emissao>"
                             "<data_vencimento>05/04/2024</data_vencimento><observacao_titulo/><numero_bancario/><id_troca>0</id_troca>"
                             "<titulo_valor>1234,5</titulo_valor><titulo_saldo>1234,5</titulo_saldo><juros_valor>0</juros_valor>"
                             "<multa_valor>0</multa_valor><juros_saldo>0</juros_saldo><multa_saldo>0</multa_saldo>"
                             "<abatimento_valor>0</abatimento_valor><nao_transferir_para_banco>N</nao_transferir_para_banco>"
                             "<data_envio_cartorio>30/12/1899</data_envio_cartorio><data_protesto>30/12/1899</data_protesto></update_fi_titulo>"));
    EXPECT_FALSE(w->Editando());
    // The new title got its id on the server, as the command carried id_titulo 0, so finding it in
    // the list shows the window picked up the new record.
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("FI_Numero_Titulo")), QStringList{QStringLiteral("00000123")});
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento WHERE ID_Tipo_Movimento = 1 AND ID_Status_Movimento = 2")),
              QStringLiteral("1"));
}

// The typed title repeats title 10 of the seed: 00000456/01, species 1, third party 7. The check
// comes before sending, and the window stays in editing so the number can be corrected.
TEST_F(Titulo, Inclusion_OfANumberThatExists_IsRefusedBeforeAnythingIsSent)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcuraFI_Titulo"));
    modals.expect("TfrmProcuraFI_Titulo", [](QWidget &p) { reject(p); });
    auto w = abrir<TfrmFI_Titulo>();
    click(w.get(), "btnIncluir");
    typeText(w->edtNumero_Titulo, "456");
    typeText(w->edtParcela, "1");
    leave(w->edtParcela);
    chooseInCombo(w->cboFI_Especie_Titulo, "Duplicatas a Receber");
    w->cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(7);
    w->cdsFI_Titulo.fieldByName(QStringLiteral("ID_Terceiro_Cobranca"))->setAsInteger(7);
    w->cdsFI_TituloAfterScroll();
    typeText(w->edtNumero_Documento, "456");
    replaceText(w->edtData_Emissao, "05032024");
    replaceText(w->edtData_Vencimento, "05042024");
    replaceText(w->edtValor_Nominal, "10");
    leave(w->edtValor_Nominal);
    messages.expect(Information, QStringLiteral("Título já existe!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_TRUE(w->Editando());
}

// Title 10 has interest of 10,00 with 6,00 open, so 4,00 was settled. That difference has to
// survive a change of the value: the new balance is the new value less 4,00, and a value under
// 4,00 has no valid balance.
TEST_F(Titulo, Interest_RaisedKeepsWhatWasSettled_LoweredBelowItIsRefused)
{
    auto w = titulo(10);
    // 3 is below the 4 already settled. No reason is queued, as the refusal comes before the
    // reason is asked.
    alterar(*w, w->edtJuros_Valor, "3");
    messages.expect(Information, QStringLiteral("Valor de Juros não pode ser menor do que o valor já liquidado anteriormente!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
    // The refusal left the record in editing, so the field is corrected directly; btnAlterar is
    // not clicked again.
    replaceText(w->edtJuros_Valor, "12");
    leave(w->edtJuros_Valor);
    messages.expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Juros revistos"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    ASSERT_EQ(enviados().size(), 1);
    EXPECT_TRUE(enviados()[0].contains(QLatin1String("<juros_valor>12</juros_valor>"))) << enviados()[0].toStdString();
    // 12 less the 4 settled gives 8, the figure estado() reads back below as 800 cents.
    EXPECT_TRUE(enviados()[0].contains(QLatin1String("<juros_saldo>8</juros_saldo>"))) << enviados()[0].toStdString();
    EXPECT_TRUE(enviados()[0].contains(QLatin1String("<id_resp_alteracao>1</id_resp_alteracao><motivo_ultima_alteracao>Juros revistos"
                                                     "</motivo_ultima_alteracao><id_especie_titulo>")))
        << "an alteration names its user and reason";
    // Number, instalment and inclusion date belong to the inclusion command; an alteration must
    // leave them out.
    for (const char *ausente : {"<fi_numero_titulo>", "<fi_parcela_titulo>", "<data_inclusao>"})
        EXPECT_FALSE(enviados()[0].contains(QLatin1String(ausente))) << ausente;
    EXPECT_EQ(estado(10), QStringLiteral("1|100000|800"));
}

// Title 12 is liquidated. The same edit path is refused for a due date and accepted for a remark,
// so the rule looks at which fields changed, not at the status alone.
TEST_F(Titulo, Liquidated_OnlyTheRemarkPasses_ADueDateChangeIsRefused)
{
    auto w = titulo(12);
    click(w.get(), "btnAlterar");
    replaceText(w->edtData_Vencimento, "10052024");
    leave(w->edtData_Vencimento);
    messages.expect(Information, QStringLiteral("Somente é permitido alterar os campos de Observação, Juros e Multa em Títulos Liquidados!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Drops the refused due date. Without this the remark would be confirmed together with the
    // changed date and be refused as well.
    click(w.get(), "btnCancelar");
    click(w.get(), "btnAlterar");
    typeText(w->edtObservacao, "Pago no caixa");
    leave(w->edtObservacao);
    // A remark on a liquidated title still asks for a reason, like the other alterations.
    messages.expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Observação"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    ASSERT_EQ(enviados().size(), 1);
    EXPECT_EQ(servidor(QStringLiteral("SELECT Observacao_Titulo FROM FI_Titulo WHERE ID_Titulo = 12")), QStringLiteral("Pago no caixa"));
}

// The notice is part of confirming: closing it with its cancel button sends nothing and keeps the
// new date in editing, even though the reason was already given.
TEST_F(Titulo, DueDateChanged_TheNoticeGoesToTheActiveSupervisors_GivingItUpCancelsTheConfirm)
{
    auto w = titulo(10);
    click(w.get(), "btnAlterar");
    replaceText(w->edtData_Vencimento, "10052024");
    leave(w->edtData_Vencimento);
    messages.expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Pedido do cliente"));
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QStringLiteral("Data de Vencimento do Título 00000456/01 Alterada"));
        // Holders of behaviour 99 who are active, by login. Bia has the right but is inactive, so
        // she is left out; the user making the change is not. Ana comes first although her id is
        // the higher one, so the order is not that of the ids.
        EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), QStringLiteral("ana; teste"));
        // The recipients are fixed by the rule; the user can read them but not edit them.
        EXPECT_FALSE(find<QTextEdit>(&j, "richEMail_Para")->isEnabled());
        EXPECT_TRUE(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText().contains(QLatin1String("Alterada de 05/04/2024 para 10/05/2024")));
        click(&j, "btnCancelar");
    });
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_TRUE(w->Editando());
}

// Cancelling does not pass through editing: the button asks for confirmation, then a reason, and
// then sends.
TEST_F(Titulo, Cancel_ABlankReasonStops_ThenTheServerCancelsAndTheListEmpties)
{
    auto w = titulo(14);
    messages.expect(Confirmation, QStringLiteral("Deseja Cancelar esse Título?"), vx::Answer::Yes)
        .expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("  "))
        .expect(Information, QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    click(w->btnCancelar_Titulo);
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
    messages.expect(Confirmation, QStringLiteral("Deseja Cancelar esse Título?"), vx::Answer::Yes)
        .expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Pedido desfeito"));
    click(w->btnCancelar_Titulo);
    messages.verify();
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty());
    // Status 2 is cancelled, and the balance of 300,00 is gone with it.
    EXPECT_EQ(estado(14), QStringLiteral("2|0|0"));
    // The server also writes a movement of type 5 for the cancellation; its debit is the 300,00
    // the title still had open.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(I.Valor_Debito * 100 AS INTEGER) FROM FI_Movimento M JOIN FI_Movimento_Item I"
                                      " ON I.ID_Movimento = M.ID_Movimento WHERE M.ID_Tipo_Movimento = 5")),
              QStringLiteral("30000"));
}

// Three refusals compete, and each step adds a condition that must win over the ones before: the
// settled amount, then the account outside the wallet, then the missing right.
TEST_F(Titulo, Cancel_RefusalsInOrder)
{
    // The account is changed before the window opens, so the window reads the title as being at
    // the bank.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Conta = 8 WHERE ID_Titulo = 14;"));
    auto w = titulo(14);
    messages.expect(Information, QStringLiteral("Título não está em carteira, cancelamento não permitido"));
    click(w->btnCancelar_Titulo);
    messages.verify();
    // The nominal balance of title 10 is still whole, 1000 of 1000; the 4,00 of interest settled
    // is enough to count as a write-off.
    auto pago = titulo(10);
    messages.expect(Information, QStringLiteral("Para que um título seja cancelado é necessário que este não tenha nenhum tipo de operação de baixa!"));
    click(pago->btnCancelar_Titulo);
    messages.verify();
    // A settled title at the bank hears of the bank first; without behaviour 86, of the right first.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Conta = 8 WHERE ID_Titulo = 10;"));
    // A fresh window on the same title, since the earlier one read it while it was still in the
    // wallet.
    auto pagoNoBanco = titulo(10);
    messages.expect(Information, QStringLiteral("Título não está em carteira, cancelamento não permitido"));
    click(pagoNoBanco->btnCancelar_Titulo);
    messages.verify();
    // The right is removed while the window is open and the same window then refuses, so it is
    // checked at the click and not kept from the opening.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Entidade = 1 AND ID_Comportamento = 86;"));
    messages.expect(Information, QStringLiteral("O usuário atual não tem permissão para Cancelar o Título"));
    click(pagoNoBanco->btnCancelar_Titulo);
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
}

// Both conditions are set up here: the company's parameter is on and the user has a stored print.
// The next test takes them away one at a time.
TEST_F(Titulo, Fingerprint_AskedWhenTheCompanyWantsItAndTheUserHasOne_AFailureSendsNothing)
{
    session.server.exec(QStringLiteral("INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital) VALUES (1, 'S');"
                                       "UPDATE CA_Entidade SET Senha_Impressao_Digital = 'DEDO' WHERE ID_Entidade = 1;"));
    auto w = titulo(10);
    alterar(*w, w->edtJuros_Valor, "12");
    modals.expect<TfrmCA_Validar_Impressao_Digital>("frmCA_Validar_Impressao_Digital",
                                                    [](TfrmCA_Validar_Impressao_Digital &d) { click(d.btnCancelar); });
    // No reason is queued, so the fingerprint is settled before the reason is asked.
    messages.expect(Information, QStringLiteral("Validação de Impressão Digital não efetuada corretamente! Processamento não autorizado!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_TRUE(w->Editando());
}

// The first case has the company's switch on but no print for the user; the second has a print but
// the switch on at company 2 alone, while the session works in company 1.
TEST_F(Titulo, Fingerprint_NotAskedOfAUserWithoutOne_NorByAnotherCompanysSwitch)
{
    struct Caso {
        const char *preparo;
        int titulo;
    };
    // Both cases run on one database, so the second has to delete the parameter left by the first,
    // or company 1 would still ask. Each case takes its own title, so the first alteration does
    // not touch the second.
    const Caso casos[] = {
        {"INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital) VALUES (1, 'S');", 10},
        {"DELETE FROM FI_Parametro;"
         "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (2, 'Filial');"
         "INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital) VALUES (2, 'S');"
         "UPDATE CA_Entidade SET Senha_Impressao_Digital = 'DEDO' WHERE ID_Entidade = 1;",
         14},
    };
    for (const Caso &c : casos) {
        session.server.exec(QString::fromLatin1(c.preparo));
        auto w = titulo(c.titulo);
        alterar(*w, w->edtJuros_Valor, "12");
        // No fingerprint dialog: an unexpected window would fail the test.
        messages.expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Juros revistos"));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(w->Editando()) << c.titulo;
    }
    // One command for each case, counted over the whole test.
    EXPECT_EQ(enviados().size(), 2);
}

// The client's own checks pass and the refusal comes from the server. Its text has to reach the
// user as it is, and the typed values must stay for another try.
TEST_F(Titulo, ServerRefusal_IsShownAndTheRecordStaysInEditing)
{
    auto w = titulo(10);
    alterar(*w, w->edtJuros_Valor, "12");
    // Put into an open movement after the window checked it.
    session.server.exec(QStringLiteral("INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento) VALUES (70, 1, 4, 1);"
                                       "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta)"
                                       " VALUES (70, 1, 4, 1, 2);"
                                       "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo) VALUES (70, 1, 10);"));
    messages.expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Juros revistos"))
        .expect(Information, QStringLiteral("Título não pode ser alterado, pois pertence a um Movimento Não Finalizado!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // The interest balance is still 6,00; an accepted alteration to 12 would have left 8,00.
    EXPECT_EQ(estado(10), QStringLiteral("1|100000|600"));
}

// The button answers with a message and asks for no confirmation; the title keeps its status and
// balance.
TEST_F(Titulo, Delete_NeverDeletes)
{
    auto w = titulo(14);
    messages.expect(Information, QStringLiteral("Não é permitida a exclusão de Títulos, apenas o cancelamento do mesmo"));
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(estado(14), QStringLiteral("1|30000|0"));
}

// Behaviour 92 narrows both the list of species and the titles themselves, so even a title asked
// for by its id stays out. The row is added before the window opens because the lists are read
// then.
TEST_F(Titulo, PayablesOnly_HidesTheReceivableSpeciesAndTitles)
{
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 92, 'S');"));
    auto w = titulo(10);
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty()) << "title 10 is of species 1";
    // The species come by description, not by id: "Cheques Emitidos" (6) before "Títulos a Pagar"
    // (5). The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(coluna(w->cdsFI_Especie_Titulo, QStringLiteral("ID_Especie_Titulo")), (QStringList{QStringLiteral("6"), QStringLiteral("5")}));
}

// The lock on the nominal value depends on the mode as well as on the right: closed while altering
// an existing title, open while including one.
TEST_F(Titulo, WithoutSupervisor_TheNominalValueCannotBeAltered_ButANewTitleTakesIt)
{
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Entidade = 1 AND ID_Comportamento = 99;"));
    JanelaSubstituta procura(QStringLiteral("TfrmProcuraFI_Titulo"));
    auto w = titulo(14);
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->edtValor_Nominal->isEnabled());
    // Leaves the alteration first, as the inclusion starts from a record that is not being edited.
    click(w.get(), "btnCancelar");
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->edtValor_Nominal->isEnabled());
}

// ---- Late interest, the write-off request and the slip line

namespace {

// Title 14 (300,00) fell due on 24/02/2024; Forjaria charges 3 % a month.
const char *const kAtraso = "UPDATE FI_Titulo SET Data_Vencimento = '2024-02-24 00:00:00' WHERE ID_Titulo = 14;"
                            "UPDATE PG_Terceiro SET Percentual_Juros_para_Atraso = 3 WHERE ID_Terceiro = 7;";

// Payable 16 of 100,00 due 24/03/2025 in the payables' wallet.
const char *const kPagar = "INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (11, 'Carteira CP');"
                           "INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 3, 'Carteira - Contas a Pagar', 11);"
                           "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo,"
                           " Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor,"
                           " Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, ID_Empresa_Conta, ID_Conta, Nao_Transferir_para_Banco)"
                           " VALUES (16, 1, 5, 7, '00000790', '01', 790, '2024-03-01', '2025-03-24', 1, 100, 100, 0, 0, 0, 0, 0, 1, 3, 'N');";

// A bank slip of 100,00 due 24/03/2025 (factor 1030 since the reset), its digits by the rule.
QString Linha_do_Boleto(const char *fator = "1030")
{
    const QString c1 = QStringLiteral("001900000"), c2 = QStringLiteral("0123456789"), c3 = QStringLiteral("0123456789");
    return c1 + QString::number(Calcular_Digito_Modulo_10(c1)) + c2 + QString::number(Calcular_Digito_Modulo_10(c2)) + c3
           + QString::number(Calcular_Digito_Modulo_10(c3)) + QStringLiteral("1") + QString::fromLatin1(fator) + QStringLiteral("0000010000");
}

} // namespace

// From 24/02/2024 to 05/03/2024 12:00 there are 10,5 days, as February had 29. 3 % of 300,00 is
// 9,00 a month, or 0,30 a day over 30 days, which gives 3,15. Without the time of day it would be
// 3,00.
TEST_F(Titulo, LateInterest_DaysAndTheTimeOfTheBase_ThenTheBalanceRule)
{
    session.server.exec(QString::fromLatin1(kAtraso));
    auto w = titulo(14);
    click(w.get(), "btnAlterar");
    messages.expectInput(QStringLiteral("Forneça a Data Base para Cálculo dos Juros:"), QStringLiteral("05/03/2024 12:00"));
    click(w->btnCalcular_Juros);
    messages.verify();
    EXPECT_EQ(w->edtJuros_Valor->text(), QStringLiteral("3,15")) << "10,5 days at 3 % a month of 300,00";
    // February has no day 31, so the text is refused as a date and the value already calculated
    // stays in the field.
    messages.expectInput(QStringLiteral("Forneça a Data Base para Cálculo dos Juros:"), QStringLiteral("31/02/2024"))
        .expect(Error, QStringLiteral("'31/02/2024' não é uma data e hora válida"));
    click(w->btnCalcular_Juros);
    messages.verify();
    EXPECT_EQ(w->edtJuros_Valor->text(), QStringLiteral("3,15")) << "a wrong date changes nothing";
    messages.expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Juros de atraso"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Nothing was settled on this title's interest, so the whole 3,15 becomes its balance: 315
    // cents.
    EXPECT_EQ(estado(14), QStringLiteral("1|30000|315"));
}

// Both refusals come before the base date is asked, so no input is queued for either click.
TEST_F(Titulo, LateInterest_RefusedWithoutAPercentage_AndForATitleNotOverdue)
{
    auto w = titulo(14);
    click(w.get(), "btnAlterar");
    messages.expect(Information, QStringLiteral("O Valor de Juros para este título não pode ser calculado, pois não existe Percentual para Atraso "
                                                "cadastrado no Terceiro!"));
    click(w->btnCalcular_Juros);
    messages.verify();
    // The percentage is given while the window stays open, and the next click gets past that
    // refusal, so it is looked up at the click.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Percentual_Juros_para_Atraso = 3 WHERE ID_Terceiro = 7;"
                                       "UPDATE FI_Titulo SET Data_Vencimento = '2024-03-05 00:00:00' WHERE ID_Titulo = 14;"));
    // The open record still holds the due date read earlier, so it is changed here too. It is now
    // the clock's own day, and a title due today is not yet overdue.
    w->cdsFI_Titulo.fieldByName(QStringLiteral("Data_Vencimento"))->setAsDate(QDate(2024, 3, 5));
    messages.expect(Information, QStringLiteral("Não é possível calcular juros para um Título não vencido!"));
    click(w->btnCalcular_Juros);
    messages.verify();
}

// The click passes through the right, then the confirmation, then the command, and ends in a
// preview of the movement. Each of the first two stops is shown to send nothing.
TEST_F(Titulo, WriteOffRequest_AsksBehaviour95_ThenPreviewsTheMovementTheServerMade)
{
    // At account 8 the title is at the bank, which is where the request is offered; in the wallet
    // it would be cancelled instead.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Conta = 8 WHERE ID_Titulo = 14;"));
    auto w = titulo(14);
    ASSERT_TRUE(w->btnSolicitacao_de_Baixa->isVisible()) << "a title at the bank";
    messages.expect(Information, QStringLiteral("Usuário não possui acesso a este recurso do sistema!"));
    click(w->btnSolicitacao_de_Baixa);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "solicitacao_de_baixa_de_titulo").isEmpty());

    // The window stays open while the right is given, and the following click already sees it.
    // Both the row and the server's grant are needed for the request to go through.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 95, 'S');"));
    session.server.grant({QStringLiteral("FI_Titulo")}, {95});
    messages.expect(Confirmation, QStringLiteral("Deseja Solicitar a baixa desse Título?"), vx::Answer::No);
    click(w->btnSolicitacao_de_Baixa);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "solicitacao_de_baixa_de_titulo").isEmpty());

    messages.expect(Confirmation, QStringLiteral("Deseja Solicitar a baixa desse Título?"), vx::Answer::Yes);
    // The label is copied inside the handler, because the preview and its model are there to read
    // just while the dialog is open.
    QString previsto;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        previsto = p.model().page(0).text(QStringLiteral("qrlMovimento"));
    });
    click(w->btnSolicitacao_de_Baixa);
    messages.verify();
    modals.verify();
    EXPECT_EQ(Comandos_Enviados(session, "solicitacao_de_baixa_de_titulo"),
              QStringList{QStringLiteral("<solicitacao_de_baixa_de_titulo><id_titulo>14</id_titulo><id_resp_baixa>1</id_resp_baixa>"
                                         "<id_empresa>1</id_empresa></solicitacao_de_baixa_de_titulo>")});
    // The movement number is made by the server, so it is read back and compared with the one in
    // the preview's heading.
    const QString movimento = servidor(QStringLiteral("SELECT MAX(ID_Movimento) FROM FI_Movimento WHERE ID_Tipo_Movimento = 6"));
    EXPECT_EQ(previsto, QStringLiteral("Relatório do Movimento: ") + movimento);
    // The request settles the title at once: status 3 and nothing left open.
    EXPECT_EQ(estado(14), QStringLiteral("3|0|0"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT SUM(Valor_Debito) - SUM(Valor_Credito) FROM FI_Movimento_Item WHERE ID_Movimento = ") + movimento),
              QStringLiteral("0")) << "balanced";
}

// Title 16 is a payable of 100,00 due 24/03/2025, made to match Linha_do_Boleto(). The slip line
// has an editing mode of its own, apart from that of the record, and the two exclude each other.
TEST_F(Titulo, BarCode_RefusalsInOrder_ThenOnlyALineThatChecksIsApproved)
{
    session.server.exec(QString::fromLatin1(kPagar));
    auto receber = titulo(14);
    messages.expect(Information, QStringLiteral("Código de Barras só pode ser atribuido para Títulos a Pagar!"));
    click(receber->btnAtribuir_Codigo_Barras);
    messages.verify();

    auto w = titulo(16);
    click(w.get(), "btnAlterar");
    messages.expect(Information, QStringLiteral("Código de Barras não pode ser Alterado quando o Cadastro estiver em Modo de Edição!"));
    w->btnAtribuir_Codigo_BarrasClick(); // the toolbar button is disabled while editing
    messages.verify();
    // The slip line can be assigned after the record's own editing has ended.
    click(w.get(), "btnCancelar");

    EXPECT_FALSE(w->edtCodigo_de_Barras->isEnabled());
    click(w->btnAtribuir_Codigo_Barras);
    EXPECT_TRUE(w->edtCodigo_de_Barras->isEnabled());
    EXPECT_FALSE(w->btnAtribuir_Codigo_Barras->isEnabled()) << "the toolbar waits";
    EXPECT_FALSE(w->btnConfirma_Alteracao_Codigo_Barras->isEnabled());
    messages.expect(Information, QStringLiteral("Código de Barras não está preenchido. Verifique!!!"));
    // The confirm button stays disabled until the line checks, so its handler is called directly
    // to reach the messages for an empty line and for one with letters.
    w->btnConfirma_Alteracao_Codigo_BarrasClick();
    messages.verify();
    typeText(w->edtCodigo_de_Barras, QStringLiteral("12A"));
    messages.expect(Information, QStringLiteral("Código de Barras deve conter apenas Números!!!"));
    w->btnConfirma_Alteracao_Codigo_BarrasClick();
    messages.verify();
    // Factor 1031 is 25/03/2025, one day after the title's due date. The digits of the three
    // fields are right, so it is the date that keeps the button disabled.
    replaceText(w->edtCodigo_de_Barras, Linha_do_Boleto("1031"));
    EXPECT_FALSE(w->btnConfirma_Alteracao_Codigo_Barras->isEnabled()) << "another due date";
    replaceText(w->edtCodigo_de_Barras, Linha_do_Boleto());
    // The line is checked as the text changes; the field has not been left when the button is
    // enabled.
    EXPECT_TRUE(w->btnConfirma_Alteracao_Codigo_Barras->isEnabled());
    messages.expect(Confirmation, QStringLiteral("Deseja Confirmar a Alteração do Código de Barras?"), vx::Answer::Yes);
    click(w->btnConfirma_Alteracao_Codigo_Barras);
    messages.verify();
    EXPECT_FALSE(w->edtCodigo_de_Barras->isEnabled());
    EXPECT_TRUE(w->btnAtribuir_Codigo_Barras->isEnabled());
    // The line is stored as typed, all 47 digits without separators.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Codigo_de_Barras_CPagar FROM FI_Titulo WHERE ID_Titulo = 16")), Linha_do_Boleto());
    EXPECT_EQ(w->edtCodigo_de_Barras->text(), Linha_do_Boleto()) << "the list read again shows it";
}
