// The funding request items: written by the request's author while it is open, numbered after
// the highest, a bank making the deposit's fields required, the pickers, behaviour 117's cost
// centre of a paid request, and the cancellation of an approved request's item with its checks
// in order; the header's totals after every stored or deleted item.

#include "client/finance/UfrmFI_Solicitacao_Verba_Item.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DataControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1: 30 open by the user (1) with items 1-3; 31 open by the user without items; 32
// approved, Ana's (2), with an active and a cancelled item; 33 paid (5); 34 finalised.
const char *const kItens = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S'),
  (2, 'Ana', 'ana', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1);
INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba) VALUES (1, 'Aberta'), (2, 'Finalizada'),
  (3, 'Aprovada'), (5, 'Paga');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (8, 'Despesas'), (9, 'Transitórias');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 53, 'Material', 8), (1, 14, 'Viagens', 9);
INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco, Nome_Fantasia_Banco, Disponivel) VALUES (237, 'Banco Bradesco S.A.', 'Bradesco', 'S');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES (1, 'Administração');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Centro_Custo_Grupo, Descricao_CC) VALUES (101, 1, 'Contabilidade'), (102, 1, 'Compras');
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Inclusao, ID_Resp_Assinatura,
  Data_Previsao, Descr_Geral_SV, Data_Inclusao) VALUES
  (30, 1, 1, 1, 2, '2099-03-10 00:00:00', 'Obra', '2016-03-01 10:00:00'), (31, 1, 1, 1, 2, '2099-03-10 00:00:00', 'Nova', '2016-03-01 10:00:00'),
  (32, 1, 3, 2, 1, '2099-03-10 00:00:00', 'Viagem', '2016-03-01 10:00:00'), (33, 1, 5, 2, 1, '2099-03-10 00:00:00', 'Paga', '2016-03-01 10:00:00'),
  (34, 1, 2, 1, 2, '2099-03-10 00:00:00', 'Finalizada', '2016-03-01 10:00:00');
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, ID_Centro_Custo,
  Valor_Solicitado, Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item, ID_Resp_Cancelamento, Data_do_Cancelamento, Motivo_do_Cancelamento) VALUES
  (1, 30, 1, 'Areia', 53, 101, 100, 0, 0, 1, NULL, NULL, NULL), (1, 30, 2, 'Brita', 53, 101, 200, 0, 0, 1, NULL, NULL, NULL),
  (1, 30, 3, 'Cimento', 53, 101, 300, 0, 0, 1, NULL, NULL, NULL),
  (1, 32, 1, 'Hotel', 14, 102, 400, 400, 0, 1, NULL, NULL, NULL),
  (1, 32, 2, 'Táxi', 14, 102, 50, 50, 0, 2, 2, '2016-03-05 14:30:00', 'Carona'),
  (1, 33, 1, 'Papel', 53, 101, 120, 120, 120, 1, NULL, NULL, NULL), (1, 34, 1, 'Mesa', 53, 101, 80, 0, 0, 1, NULL, NULL, NULL);
)";

// Each test opens the request item window over the same seeded company, drives it through its
// buttons and dataset, and then reads the outcome from the controls, the dialogs or the server's
// tables. The session user is 1, while the request's author is handed to the window, so a test can
// act as the author or as someone else without logging in again. Dialogs and modal windows are
// declared before the click that raises them and verified right after it.
class Itens_Solicitacao_Verba : public RegistroTeste {
protected:
    // The seed holds accented text, so it is decoded as UTF-8 before it goes to the base class.
    Itens_Solicitacao_Verba() : RegistroTeste(QString::fromUtf8(kItens)) {}

    // Grants the rights first and sets the window's properties before showing it, so the window
    // already has its request, item and author when it opens. The author comes from the argument,
    // not from the seeded row: request 30 belongs to user 1, yet janela(30, 2) behaves as another
    // person's request. With item 0 no particular item is asked for.
    std::unique_ptr<TfrmFI_Solicitacao_Verba_Item> janela(int solicitacao, int autor, const QList<int> &comportamentos = {}, int item = 0)
    {
        session.server.grant({QStringLiteral("FI_Solicitacao_Verba")}, comportamentos);
        auto w = std::make_unique<TfrmFI_Solicitacao_Verba_Item>(&session.main());
        w->setProperty("ID_Solicitacao_Verba", solicitacao);
        w->setProperty("ID_Solicitacao_Verba_Item", item);
        w->setProperty("ID_Empresa_SV_Item_Solicitada", 0);
        w->setProperty("ID_Resp_Inclusao", autor);
        showWindow(w.get());
        return w;
    }

    // Reaches the field through the dataset instead of its control, so a test can read or write a
    // value even when the control is disabled.
    static vx::Field *campo(TfrmFI_Solicitacao_Verba_Item &w, const char *nome)
    {
        return w.cdsFI_Solicitacao_Verba_Item.fieldByName(QString::fromLatin1(nome));
    }

    // Fills what a plain item needs to be confirmed, without any deposit data. The window must
    // already be inserting or editing. The value of 250 is what the totals in the insert test
    // count on.
    static void preencher(TfrmFI_Solicitacao_Verba_Item &w)
    {
        campo(w, "Descr_SV_Item")->setAsString(QStringLiteral("Tijolos"));
        campo(w, "ID_Conta")->setAsInteger(53);
        campo(w, "ID_Centro_Custo")->setAsInteger(101);
        campo(w, "Valor_Solicitado")->setAsDecimal(vx::Decimal(250));
    }

    // Reads the header's total from the server, not from the window, so it shows what was really
    // stored. The cast to integer lets the result be compared as plain text such as "400".
    QString total(int id)
    {
        return servidor(QStringLiteral("Select CAST(Valor_Total_Solicitado AS INTEGER) From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = ")
                        + QString::number(id));
    }

    // Builds the message for an empty required field; the label is the caption shown to the user,
    // such as "Agência", not the column name.
    static QString obrigatorio(const char *rotulo)
    {
        return QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo %1 antes de prosseguir").arg(QString::fromUtf8(rotulo));
    }
};

} // namespace

TEST_F(Itens_Solicitacao_Verba, Insert_OnlyTheAuthorOfAnOpenRequest_NumberedAfterTheHighest_TotalsFollow)
{
    // Request 32 is approved and its author is 2, so it fails on both counts: neither open nor the
    // user's own.
    auto outra = janela(32, 2);
    messages.expect(Information, QStringLiteral("Inclusão não permitida!!!"));
    click(outra->btnIncluir);
    messages.verify();
    EXPECT_FALSE(outra->Editando());

    auto primeira = janela(31, 1);
    EXPECT_TRUE(primeira->cdsFI_Solicitacao_Verba_Item.isEmpty());
    EXPECT_FALSE(primeira->btnProcura_Conta->isEnabled()) << "browsing";
    click(primeira->btnIncluir);
    ASSERT_TRUE(primeira->Editando());
    EXPECT_TRUE(primeira->btnProcura_Conta->isEnabled());
    // With no items to count from, numbering starts at 1.
    EXPECT_EQ(campo(*primeira, "ID_Solicitacao_Verba_Item")->asInteger(), 1);
    // The insert is dropped, so request 31 stays without items.
    click(primeira->btnCancelar);

    auto w = janela(30, 1);
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba_Item, QStringLiteral("Descr_SV_Item")),
              (QStringList{QStringLiteral("Areia"), QStringLiteral("Brita"), QStringLiteral("Cimento")}));
    // The delete acts on the current row, so the cursor goes to item 2 first. Removing one from
    // the middle leaves a gap that the next number must not fill.
    ASSERT_TRUE(w->cdsFI_Solicitacao_Verba_Item.locate(QStringLiteral("ID_Solicitacao_Verba_Item"), vx::Value(qint64(2))));
    messages.expect(Confirmation, QStringLiteral("Deseja Excluir este Registro?"), Answer::Yes);
    click(w->btnExcluir);
    messages.verify();
    // 100 + 300 remain once the 200 of item 2 is gone. The seed gives the header no total, so this
    // figure comes from the items.
    EXPECT_EQ(total(30), QStringLiteral("400")) << "the totals after the delete";
    click(w->btnIncluir);
    // Items 1 and 3 remain: the highest plus one gives 4, where counting the rows would give 3 and
    // collide with an existing item.
    EXPECT_EQ(campo(*w, "ID_Solicitacao_Verba_Item")->asInteger(), 4);
    preencher(*w);
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    // Neither the status nor the company is filled by preencher, yet the row is stored as active
    // and in company 1.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Status_Sol_Verba_Item || ' ' || ID_Empresa From FI_Solicitacao_Verba_Item"
                                      " Where ID_Solicitacao_Verba = 30 and ID_Solicitacao_Verba_Item = 4")),
              QStringLiteral("1 1"));
    // 400 from the remaining items plus the new 250.
    EXPECT_EQ(total(30), QStringLiteral("650")) << "the totals after the confirm";
    EXPECT_FALSE(w->btnProcura_Conta->isEnabled());
}

TEST_F(Itens_Solicitacao_Verba, Deposit_ABankMakesTheFourRequired_ThePickersClosedWithoutAChoice)
{
    auto w = janela(30, 1);
    click(w->btnIncluir);
    // The ordinary fields are complete from here on, so a refused confirm can only be about the
    // deposit.
    preencher(*w);
    Modals modals;
    // Stands in for the bank picker under its class name; the handlers below play the user's
    // choice by setting properties and closing it.
    JanelaSubstituta bancos(QStringLiteral("TfrmProcura_Banco"));
    modals.expect("TfrmProcura_Banco", [](QWidget &j) {
        j.setProperty("Numero_Registro_Banco", 237);
        accept(j);
    });
    click(w->btnProcura_Bancos);
    modals.verify();
    // The picker handed back only the number 237; the window found the bank's name by itself.
    EXPECT_EQ(w->edtRazao->text(), QStringLiteral("Banco Bradesco S.A."));
    for (const char *c : {"Deposito_Agencia", "Deposito_Agencia_Nome", "Deposito_Numero_Conta", "Deposito_Nome_Correntista"})
        EXPECT_TRUE(campo(*w, c)->required()) << c;
    // The account's check digit stays optional even with a bank chosen.
    EXPECT_FALSE(campo(*w, "Deposito_Dig_Conta")->required());
    // Three of the four required fields are filled and the agency is left empty, so the message
    // must name that one.
    campo(*w, "Deposito_Agencia_Nome")->setAsString(QStringLiteral("Centro"));
    campo(*w, "Deposito_Numero_Conta")->setAsString(QStringLiteral("5566"));
    campo(*w, "Deposito_Nome_Correntista")->setAsString(QStringLiteral("Ana"));
    messages.expect(Information, obrigatorio("Agência"));
    click(w->btnconfirmar);
    messages.verify();
    EXPECT_TRUE(w->Editando());

    // Closing the picker without a choice is not neutral: it removes the bank chosen earlier, and
    // the requirement on the deposit fields goes with it.
    modals.expect("TfrmProcura_Banco", [](QWidget &j) { reject(j); });
    click(w->btnProcura_Bancos);
    modals.verify();
    EXPECT_TRUE(campo(*w, "Deposito_NRegistro_Banco")->isNull()) << "cleared";
    EXPECT_FALSE(campo(*w, "Deposito_Agencia")->required()) << "lifted";

    JanelaSubstituta arvore(QStringLiteral("TfrmProcura_Conta_Arvore"));
    modals.expect("TfrmProcura_Conta_Arvore", [](QWidget &j) {
        // The tree is limited by account or by group. Account 53 passes through group 8, while
        // account 14 is in group 9 and passes only because it is listed by number.
        EXPECT_TRUE(j.property("Sentenca_SQL").toString().contains(QLatin1String("K.ID_Conta in (14, 15) or K.ID_Conta_Grupo in (8, 10, 11, 12)")));
        reject(j);
    });
    click(w->btnProcura_Conta);
    modals.verify();
    // The 53 set by preencher is gone, as with the bank.
    EXPECT_TRUE(campo(*w, "ID_Conta")->isNull());
    // The agency is still empty, but with no bank it is no longer asked for, so the missing
    // account is now what stops the confirm.
    messages.expect(Information, obrigatorio("Conta"));
    click(w->btnconfirmar);
    messages.verify();
    modals.expect("TfrmProcura_Conta_Arvore", [](QWidget &j) {
        j.setProperty("ID_Conta", 14);
        accept(j);
    });
    click(w->btnProcura_Conta);
    modals.verify();
    // Only the account number came from the picker; the description and the group are looked up
    // from it.
    EXPECT_EQ(w->edtDescricao_da_Conta->text(), QStringLiteral("Viagens"));
    EXPECT_EQ(w->edtGrupo->text(), QStringLiteral("Transitórias"));
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
}

TEST_F(Itens_Solicitacao_Verba, AlterAndDelete_Behaviour117OnlyTheCostCentreOfAPaidRequest)
{
    // Request 30 is open, so the author, 2 instead of the user, is the reason for both refusals.
    auto outro = janela(30, 2);
    messages.expect(Information, QStringLiteral("Alteração não permitida!!!")).expect(Information, QStringLiteral("Exclusão não permitida!!!"));
    click(outro->btnAlterar);
    click(outro->btnExcluir);
    messages.verify();

    // The same paid request without behaviour 117, to show that the permission is what opens the
    // edit below.
    auto sem = janela(33, 2);
    messages.expect(Information, QStringLiteral("Alteração não permitida!!!"));
    click(sem->btnAlterar);
    messages.verify();

    auto w = janela(33, 2, {117});
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    // Editing is open, but just for the cost centre; the account, the bank and the description
    // stay locked.
    EXPECT_TRUE(w->btnProcura_Centro_Custo->isEnabled());
    EXPECT_FALSE(w->btnProcura_Conta->isEnabled());
    EXPECT_FALSE(w->btnProcura_Bancos->isEnabled());
    EXPECT_FALSE(w->dbedtDescr_SV_Item->isEnabled());
    JanelaSubstituta centros(QStringLiteral("TfrmPG_Procura_Centro_Custo"));
    Modals modals;
    modals.expect("TfrmPG_Procura_Centro_Custo", [](QWidget &j) {
        j.setProperty("ID_Centro_Custo_Selecionado", 102);
        j.setProperty("Descricao_CC_Selecionado", QStringLiteral("Compras"));
        accept(j);
    });
    click(w->btnProcura_Centro_Custo);
    modals.verify();
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    // The seeded cost centre was 101, so 102 proves the change reached the server.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Centro_Custo From FI_Solicitacao_Verba_Item Where ID_Solicitacao_Verba = 33")), QStringLiteral("102"));

    // A value changed all the same is the server's to refuse.
    click(w->btnAlterar);
    // Written straight to the dataset, past the disabled controls, so the change gets as far as
    // the confirm.
    campo(*w, "Valor_Solicitado")->setAsDecimal(vx::Decimal(999));
    messages.expect(Information, QStringLiteral("Alteração não permitida!!!")).expect(Information, QStringLiteral("Impossível efetuar alterações"));
    click(w->btnconfirmar);
    messages.verify();
    // The 999 was not stored; the seeded value remains.
    EXPECT_EQ(servidor(QStringLiteral("Select CAST(Valor_Solicitado AS INTEGER) From FI_Solicitacao_Verba_Item Where ID_Solicitacao_Verba = 33")),
              QStringLiteral("120"));
}

TEST_F(Itens_Solicitacao_Verba, Cancel_TheChecksInOrder_ThenTheCommand_ARejectionShown)
{
    const QString pergunta = QStringLiteral("Este item será cancelado.\rConfirma a Operação?");
    // Before behaviour 89 is granted.
    auto sem89 = janela(32, 2, {}, 1);
    messages.expect(Information, QStringLiteral("Usuário não tem permissão para cancelar itens de Solicitações de Verba!"));
    click(sem89->btnCancelar_Item_SV);
    messages.verify();

    // Behaviour 89 is still missing and request 30 is not approved, yet the message is about the
    // edit: that check comes before the other two.
    auto editando = janela(30, 1);
    click(editando->btnAlterar);
    messages.expect(Information, QStringLiteral("O cancelamento não é permitido enquanto o item estiver em edição!"));
    click(editando->btnCancelar_Item_SV);
    messages.verify();

    auto cancelado = janela(32, 2, {89}, 2);
    EXPECT_FALSE(cancelado->btnCancelar_Item_SV->isEnabled());
    messages.expect(Information, QStringLiteral("Um item cancelado, não pode ser cancelado novamente!"));
    // A disabled button ignores the click, so the handler is called directly to reach its own
    // check.
    cancelado->btnCancelar_Item_SVClick();
    messages.verify();

    // Permission is granted and the item is active; only the request's status, finalised instead
    // of approved, stands in the way.
    auto finalizada = janela(34, 1, {89});
    messages.expect(Information, QStringLiteral("Somente pode ser cancelado um item de uma Solicitação de Verba que esteja aprovada!"));
    click(finalizada->btnCancelar_Item_SV);
    messages.verify();

    // Every check passes here, so the confirmation and the reason are finally asked for. A reason
    // made only of spaces counts as none.
    auto w = janela(32, 2, {89}, 1);
    messages.expect(Confirmation, pergunta, Answer::Yes)
        .expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("   "))
        .expect(Information, QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    click(w->btnCancelar_Item_SV);
    messages.verify();
    // The refusal happens in the window, before any command is sent.
    EXPECT_TRUE(session.server.commandTexts().filter(QStringLiteral("cancelar_item_solicitacao_de_verba")).isEmpty());

    messages.expect(Confirmation, pergunta, Answer::Yes).expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral(" Duplicado "));
    click(w->btnCancelar_Item_SV);
    messages.verify();
    const QStringList enviados = session.server.commandTexts().filter(QStringLiteral("cancelar_item_solicitacao_de_verba"));
    // The list covers the whole session, so exactly one entry also shows that the blank attempt
    // sent nothing.
    ASSERT_EQ(enviados.size(), 1);
    // The reason travels without its outer spaces, and the person cancelling is the session's
    // user, 1, not the request's author, 2.
    EXPECT_TRUE(enviados[0].contains(QLatin1String("<id_solicitacao_verba>32</id_solicitacao_verba><id_solicitacao_verba_item>1</id_solicitacao_verba_item>"
                                                   "<id_resp_cancelamento>1</id_resp_cancelamento>"
                                                   "<motivo_do_cancelamento>Duplicado</motivo_do_cancelamento>")))
        << enviados[0].toStdString();
    // The window shows the new status without losing its place in the list.
    EXPECT_EQ(campo(*w, "ID_Solicitacao_Verba_Item")->asInteger(), 1) << "on the same item";
    EXPECT_EQ(w->edtStatus->text(), QStringLiteral("Cancelado"));
    EXPECT_FALSE(w->btnCancelar_Item_SV->isEnabled());

    // Put on an open movement meanwhile: the server's rejection is shown.
    session.server.exec(QStringLiteral("UPDATE FI_Solicitacao_Verba_Item SET ID_Status_Sol_Verba_Item = 1 WHERE ID_Solicitacao_Verba = 32;"
                                       "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, ID_Resp_Inclusao)"
                                       " VALUES (80, 1, 4, 1, 1);"
                                       "INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba,"
                                       " ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago) VALUES (80, 1, 32, 2, 50);"));
    // The update made both items active again, and item 2 is the one tied to movement 80. The
    // window's own checks therefore pass, the questions are asked as usual, and the refusal comes
    // after them.
    auto movimento = janela(32, 2, {89}, 2);
    messages.expect(Confirmation, pergunta, Answer::Yes)
        .expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("Outro"))
        .expect(Information, QStringLiteral("O item está em um Movimento não finalizado e não pode ser cancelado!"));
    click(movimento->btnCancelar_Item_SV);
    messages.verify();
}

TEST_F(Itens_Solicitacao_Verba, CancellationDetails_OnlyForACancelledItem)
{
    auto w = janela(32, 2, {}, 2);
    Modals modals;
    modals.expect("TfrmMotivo_de_Cancelamento", [](QWidget &j) {
        // The identifier joins the request and the item, here 32 and 2.
        EXPECT_EQ(find<QLabel>(&j, "lblIdentificador_Processo")->text(), QStringLiteral("SV/Item: 32/2"));
        reject(j);
    });
    click(w->btnCancelamento_Detalhes);
    modals.verify();
    // Moves to the active item of the same request in the same window, so the item's status is all
    // that differs.
    ASSERT_TRUE(w->cdsFI_Solicitacao_Verba_Item.locate(QStringLiteral("ID_Solicitacao_Verba_Item"), vx::Value(qint64(1))));
    click(w->btnCancelamento_Detalhes);
    modals.verify(); // an active item: nothing opens
}
