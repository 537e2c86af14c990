// Invoice requests: the work list by user, status and behaviour 173, the confirm checks in their
// order, the freight command after a save, the header's pickers and combos, and the search's
// select and refusals; the server's rules on the header on both databases.

#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/UfrmProcura_FA_Solicitacao_NF.h"
#include "client/invoicing/ufrmFA_Solicitacao_NF.h"
#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/shell/tests/RegistroTeste.h"

#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace vx::test;

namespace {

// Company 1 in São Paulo (35); customers 500 (same state), 501 (Minas, 31) and 3004 (a delivery
// address). Operations 1 "101 S", 2 "151 S", 3 "201 E". Carrier 7 charges by weight (type 1).
// Users 1 (superior 2), 2 and 3, managers the approver search offers. Requests of company 1: 57 user 1's open with an item on
// destination 1 and condition 9, 58 user 1's open without items, 59 user 3's awaiting user 1's
// approval, 60 user 2's finalised, 61 user 3's open, 62 user 1's approved, 63 user 1's open
// re-entry request; 70 is company 2's.
const QString kSNF_Fixture = QStringLiteral(R"(
INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (3, 'Gerência');
INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (3, 'Gerentes', 3);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, Entidade_Ativa, ID_Grupo_Entidade) VALUES
  (1, 'Usuário', 'usuario', 2, 'S', 3), (2, 'Ana Souza', 'ana', NULL, 'S', 3), (3, 'Bruno Lima', 'bruno', 2, 'S', 3);
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES
  (500, 1, 'ACME LTDA', 55, 35), (501, 1, 'BETA SA', 55, 31), (3004, 1, 'ACME DEPOSITO', 55, 35);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel) VALUES
  (1, 1, '101', 'S', 'Venda', 'S'), (1, 2, '151', 'S', 'Transferência', 'S'), (1, 3, '201', 'E', 'Devolução de venda', 'S');
INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Disponivel) VALUES
  (1, 1, 'Industrialização', 'S'), (1, 2, 'Consumidor Final', 'S'), (1, 3, 'Revenda', 'S');
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda) VALUES (1, 500, 1), (1, 500, 2), (1, 500, 3), (1, 501, 2);
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, ID_Tipo_Cobranca_Transporte) VALUES
  (7, 1, 'RAPIDO SUL', 1);
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Capacidade_Total_de_Carga) VALUES (3, 'Carreta', 27);
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30 DIAS');
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Descricao_Geral_SolNF, ID_Responsavel_SolNF, ID_Resp_Aprov_SolNF,
                               ID_Status_Solicitacao_NF, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, ID_Responsavel_Frete,
                               NF_de_Entrada, Calculo_por_Capac_Tot_de_Carga, ID_Condicao_Pagamento, ID_Destino_Venda,
                               NF_Reentrada_ID_Nota_Fiscal, Data_Inclusao_SolNF) VALUES
  (57, 1, 'Venda ACME', 1, 2, 1, 500, 500, 1, 2, 'N', 'N', 9, 1, NULL, '2024-01-10 10:00:00'),
  (58, 1, 'Remessa O''Brien', 1, 2, 1, 500, 500, 1, 2, 'N', 'N', NULL, NULL, NULL, '2024-01-20 10:00:00'),
  (59, 1, 'Aguardando', 3, 1, 3, 500, 500, 1, 2, 'N', 'N', NULL, NULL, NULL, '2024-02-01 10:00:00'),
  (60, 1, 'Finalizada', 2, 2, 2, 500, 500, 1, 2, 'N', 'N', NULL, NULL, NULL, '2024-02-02 10:00:00'),
  (61, 1, 'De outro', 3, 2, 1, 500, 500, 1, 2, 'N', 'N', NULL, NULL, NULL, '2024-02-03 10:00:00'),
  (62, 1, 'Aprovada', 1, 2, 4, 500, 500, 1, 2, 'N', 'N', NULL, NULL, NULL, '2024-02-04 10:00:00'),
  (63, 1, 'Reentrada', 1, 2, 1, 500, 500, 1, 2, 'N', 'N', NULL, NULL, 88, '2024-02-05 10:00:00'),
  (70, 2, 'Outra empresa', 1, 2, 1, 500, 500, 1, 2, 'N', 'N', NULL, NULL, NULL, '2024-02-06 10:00:00');
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Descricao_Item_SolNF,
                                    Codigo_Unidade, Quantidade_Item_SolNF, Preco_Unitario_Item_SolNF, Aliquota_ICMS_SolNF,
                                    Reducao_ICMS_SolNF, Aliquota_IPI_SolNF) VALUES
  (57, 1, 1, 1, 'BOBINA', 'TON', 2, 1000, 18, 10, 5);
)");

// The text the window shows when the search comes back with no criterion. It announces that all
// records will be displayed, yet the filter test finds the work list after it, so only the wording
// is fixed here.
const QString kSNF_Sem_Criterio = QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");

// Returns the request numbers of a dataset sorted as text, so the tests compare which requests are
// listed and not in what order. Text order matches numeric order here because the fixture's
// numbers all have two digits; a request 100 would sort before 57.
QStringList snfIds(vx::ClientDataSet &ds)
{
    QStringList ids = coluna(ds, QStringLiteral("ID_Solicitacao_NF"));
    ids.sort();
    return ids;
}

class SolicitacaoNF : public RegistroTeste {
protected:
    // Grants the request right on the session's server before a test body runs. The tests then
    // create their windows from this same session, as user 1 of company 1.
    SolicitacaoNF() : RegistroTeste(kSNF_Fixture) { session.server.grant({QStringLiteral("FA_Solicitacao_NF")}); }

    // Gives behaviour 173 to user 1 in company 1 by writing the row straight to the server's
    // database. The work list test opens a new window after calling it and does not expect a
    // window already open to pick the change up.
    void conceder173() { session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, "
                                                            "ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 173, 'S');")); }

    std::unique_ptr<TfrmFA_Solicitacao_NF> abrirNa(int solicitacao)
    {
        // The request number goes in as a dynamic property between construction and showing, so
        // the window already has it when it is shown. A number such as 62 narrows the list to that
        // request, while 0 leaves the work list unrestricted.
        auto w = std::make_unique<TfrmFA_Solicitacao_NF>(&session.main());
        w->setProperty("ID_Solicitacao_NF_Selecionada", solicitacao);
        showWindow(w.get());
        return w;
    }

    // Writes straight to the dataset field, bypassing the header's controls. That lets a test give
    // values the controls would not accept, such as a new destination on request 57, whose
    // destination combo is disabled because it has an item. The dataset must already be in edit or
    // insert.
    static void definir(TfrmFA_Solicitacao_NF &w, const char *campo, const vx::Value &valor)
    {
        w.cdsFA_Solicitacao_NF.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    }
};

// ---- The work list ----

TEST_F(SolicitacaoNF, WorkList_OwnOpenAndAwaitingMyApproval_With173AlsoTheFinalised_SelectedOneAlone)
{
    // 57, 58 and 63 are user 1's own with status 1, and 59 belongs to user 3 but waits with status
    // 3 for user 1 as approver. Left out are 60 (finalised), 61 (open, but user 3's), 62 (own, but
    // approved) and 70 (company 2).
    EXPECT_EQ(snfIds(abrir<TfrmFA_Solicitacao_NF>()->cdsFA_Solicitacao_NF), QStringList({"57", "58", "59", "63"}));
    conceder173();
    // Behaviour 173 adds 60, which has status 2 and belongs to user 2. Request 61 stays out, so
    // the behaviour opens the finalised requests and not other people's open ones.
    EXPECT_EQ(snfIds(abrir<TfrmFA_Solicitacao_NF>()->cdsFA_Solicitacao_NF), QStringList({"57", "58", "59", "60", "63"}));
    EXPECT_EQ(snfIds(abrirNa(62)->cdsFA_Solicitacao_NF), QStringList({"62"})) << "whatever its status";
}

// In the fixture user 2 is responsible for 60 and is the named approver of 57, 58, 61, 62 and 63.
// None of those five has status 3, so none is waiting for this user's approval.
TEST(SolicitacaoNFLista, AUserWhoIsNeitherRequesterNorApproverSeesAnEmptyList)
{
    ClientSession outro(kSNF_Fixture, 1, 2);
    outro.server.grant({"FA_Nota_Fiscal"});
    TfrmFA_Solicitacao_NF w(&outro.main());
    EXPECT_TRUE(w.cdsFA_Solicitacao_NF.isEmpty()) << "user 2 holds only a finalised request, without behaviour 173";
}

TEST_F(SolicitacaoNF, OpenedByNameAsTheInvoiceItemDoes_ListsThatRequestAlone)
{
    // The expectation is registered before the window is opened, because its checks run while the
    // window is up. Request 62 is a good subject: its status 4 keeps it off the ordinary work
    // list, so finding it proves that the number was used.
    Modals modals;
    modals.expect<TfrmFA_Solicitacao_NF>("TfrmFA_Solicitacao_NF", [](TfrmFA_Solicitacao_NF &w) {
        EXPECT_EQ(snfIds(w.cdsFA_Solicitacao_NF), QStringList({"62"}));
        EXPECT_EQ(w.edtResponsavel_SolNF->text(), "Usuário");
        EXPECT_FALSE(w.Permitidas_Alteracoes) << "approved";
    });
    // Opens the window through its registered name, with a callback that sets the same property
    // abrirNa sets. The caller needs neither the class nor its header, which is why the selection
    // travels as a dynamic property and not as a member.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Solicitacao_NF"), &session.main(),
                                        [](QWidget &w) { w.setProperty("ID_Solicitacao_NF_Selecionada", 62); });
}

// The referenced invoice is taken from the search's numbers: a nine-digit number does not fit
// the text key's six positions.
TEST_F(SolicitacaoNF, ReferencedInvoice_TakenFromTheSearchsNumbers)
{
    auto w = abrirNa(58);
    click(w.get(), "btnAlterar");
    // The order matters. Choosing "Sim" empties the operation, so entry operation 3 has to be
    // written afterwards or it would be lost. Request 58 has no items, which is what leaves this
    // combo enabled.
    escolher(w->dbcboNota_Fiscal_de_Entrada, QStringLiteral("Sim"));
    definir(*w, "ID_Entrada_Saida", vx::Value(3));
    w->pcPadrao->setCurrentWidget(w->tbsNFe_Contabilidade);
    EXPECT_FALSE(w->btnProcura_Conta_CPartida->isEnabled());
    Modals modals;
    modals.expect<TfrmFA_Procura_Nota_Fiscal>("TfrmFA_Procura_Nota_Fiscal", [](TfrmFA_Procura_Nota_Fiscal &p) {
        EXPECT_EQ(p.Terceiro, 500);
        EXPECT_TRUE(p.Seleciona_Capa);
        p.Item_Selecionado = true;
        // The text key and the numeric outputs are both filled in, as the search would leave them.
        // Cutting the first six characters from this key would give 123456, whereas the numeric
        // output carries the whole 123456789 that the final check demands.
        p.Identificador = QStringLiteral("123456789000002000000001");
        p.ID_Serie_Selecionada = 2;
        p.ID_Nota_Fiscal_Selecionada = 123456789;
        accept(p);
    });
    click(w.get(), "btnProcura_NF_Referenciada");
    modals.verify();
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Referenciada_ID_Serie"))->asInteger(), 2);
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("NF_Referenciada_ID_Nota_Fiscal"))->asInteger(), 123456789);
}

// ---- Confirm ----

TEST_F(SolicitacaoNF, Confirm_EachCheckRefusesWithItsMessageAndKeepsEditing)
{
    // A case is a request, the fields to change on it and the refusal expected. The values of a
    // row satisfy the checks that come earlier: with condition 9 alone the destination is missing;
    // adding destination 2 gets past that and meets the interstate rule, because customer 500 is
    // in state 35 like the company. Likewise payer 1 first asks for a carrier, and once carrier 7,
    // which charges by weight, is given, for the truck type.
    struct Caso {
        int solicitacao;
        std::vector<std::pair<const char *, vx::Value>> valores;
        const char *mensagem;
    } casos[] = {
        {58, {{"ID_Condicao_Pagamento", vx::Value(9)}}, "Sempre que selecionada uma Condição de Pagto. é obrigatória a seleção do Destino da Venda!"},
        {58, {{"ID_Condicao_Pagamento", vx::Value(9)}, {"ID_Destino_Venda", vx::Value(2)}},
         "O Destino da Venda como Consumidor Final Não Contribuinte de ICMS somente é permitida para operações de venda Interestaduais!"},
        {58, {{"ID_Responsavel_Frete", vx::Value(1)}}, "Obrigatória a seleção da Transportadora"},
        {58, {{"ID_Responsavel_Frete", vx::Value(1)}, {"ID_Transportadora", vx::Value(7)}}, "Obrigatório informar o Tipo do Caminhão!"},
        {58, {{"ID_Entrada_Saida", vx::Value(2)}, {"ID_Condicao_Pagamento", vx::Value(9)}, {"ID_Destino_Venda", vx::Value(3)}},
         "Solicitações de Transferência aceitam somente \"Industrialização\" como Destino da Venda"},
        {57, {{"ID_Destino_Venda", vx::Value(3)}}, "Não é permitido alterar o Destino da Venda de uma solicitação que contenha itens!!!"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        auto w = abrirNa(caso.solicitacao);
        click(w.get(), "btnAlterar");
        // The fields are written together and checked at confirm. The last case works on 57
        // because the rule needs an existing item: its destination goes from 1 to 3, a destination
        // customer 500 does have, so the item is the reason for the refusal.
        for (const auto &[campo, valor] : caso.valores)
            definir(*w, campo, valor);
        messages.expect(Information, QString::fromUtf8(caso.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->cdsFA_Solicitacao_NF.isEditing());
        // Cancelling drops the refused values, so the next case can open the same request 58 with
        // its fixture data again.
        click(w.get(), "btnCancelar");
    }
    // Checked once after the whole loop: no refused confirm may have reached the freight command,
    // which belongs after a successful save.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_fa_solicitacao_nf_custo_frete")).isEmpty());
}

// The request is opened from the unrestricted list, not alone. With several rows present, a reload
// after the save could leave the cursor on another request, and this is what gives the final
// position check its meaning.
TEST_F(SolicitacaoNF, Confirm_SavesThenAsksTheFreightAndStaysOnTheRequest)
{
    auto w = abrirNa(0);
    ASSERT_TRUE(w->cdsFA_Solicitacao_NF.locate(QStringLiteral("ID_Solicitacao_NF"), vx::Value(57)));
    click(w.get(), "btnAlterar");
    definir(*w, "Descricao_Geral_SolNF", vx::Value(QStringLiteral("Venda ACME revista")));
    click(w.get(), "btnconfirmar");
    // Comparing the whole list proves both the exact text of the command and that it was sent
    // once. It carries just the company and the request number; no freight figures are passed from
    // the window.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_fa_solicitacao_nf_custo_frete")),
              QStringList({"<atualizar_fa_solicitacao_nf_custo_frete><id_empresa>1</id_empresa><id_solicitacao_nf>57</id_solicitacao_nf>"
                           "</atualizar_fa_solicitacao_nf_custo_frete>"}));
    EXPECT_EQ(servidor("SELECT Descricao_Geral_SolNF FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = 57"), "Venda ACME revista");
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Solicitacao_NF"))->asInteger(), 57);
    EXPECT_EQ(servidor("SELECT Custo_Frete_SolNF FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = 57"), "0") << "no freight table row";
}

// The test fills in the description, the operation and the freight payer, and leaves the
// responsible user, the status and the two N flags alone. Whatever those hold after the save
// therefore comes from the defaults.
TEST_F(SolicitacaoNF, Include_NewRequestIsTheUsersOpenOneWithTheDefaults)
{
    auto w = abrir<TfrmFA_Solicitacao_NF>();
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Resp_Aprov_SolNF"))->asInteger(), 2) << "the user's superior";
    // A double click on the item grid during the insert is refused with a message and leaves the
    // insert pending, so the same new request can be completed and confirmed further down.
    messages.expect(Information, "Para inserir um item é necessário confirmar a inclusão da Solicitação.");
    doubleClick(w->dbgFA_Solicitacao_NF_Item, QModelIndex());
    messages.verify();
    definir(*w, "Descricao_Geral_SolNF", vx::Value(QStringLiteral("Nova")));
    definir(*w, "ID_Entrada_Saida", vx::Value(1));
    // Payer 2 needs no carrier, and with no payment condition set no destination is required
    // either. These are the fewest values that get a new request past the confirm checks.
    definir(*w, "ID_Responsavel_Frete", vx::Value(2));
    click(w.get(), "btnconfirmar");
    // The four defaults are joined into one text and compared together. In standard SQL a null
    // part makes the whole concatenation null, so a default that was not stored fails the
    // comparison as surely as a wrong one.
    EXPECT_EQ(servidor("SELECT ID_Responsavel_SolNF || '|' || ID_Status_Solicitacao_NF || '|' || NF_de_Entrada || '|' || "
                       "Calculo_por_Capac_Tot_de_Carga FROM FA_Solicitacao_NF WHERE Descricao_Geral_SolNF = 'Nova'"),
              "1|1|N|N");
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("Descricao_Geral_SolNF"))->asString(), "Nova") << "on the new request";
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_fa_solicitacao_nf_custo_frete")).size(), 1);
}

// ---- Header controls ----

TEST_F(SolicitacaoNF, EntryComboClearsTheOperationAndListsOnlyEntryOperations)
{
    // Request 58 starts with operation 1, an exit. Turning it into an entry must empty that
    // operation, since it no longer belongs to the list, and of the fixture's three operations
    // only 3 has type E.
    auto w = abrirNa(58);
    click(w.get(), "btnAlterar");
    escolher(w->dbcboNota_Fiscal_de_Entrada, QStringLiteral("Sim"));
    EXPECT_TRUE(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Entrada_Saida"))->isNull());
    EXPECT_EQ(coluna(w->cdsPG_Entrada_Saida, QStringLiteral("ID_Entrada_Saida")), QStringList({"3"}));
}

TEST_F(SolicitacaoNF, CustomerPicker_ItsDeliveryPartyWins_WithoutOneTheCustomerIsTheDeliveryParty)
{
    // Inside this test the name escolher means this lambda, which answers the customer search, and
    // not the helper that picks a combo's text. It also checks what the window hands to the
    // search: party type 1 and the compulsory CNPJ filter.
    const auto escolher = [&](TfrmFA_Solicitacao_NF &w, int terceiro, int entrega) {
        Modals modals;
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [=](TfrmProcura_Terceiro_Grid &b) {
            EXPECT_EQ(b.ID_Tipo_Terceiro_Padrao, 1);
            EXPECT_TRUE(b.Obrigatorio_Filtro_Por_CNPJ);
            b.ID_Terceiro_Selecionado = terceiro;
            b.ID_Terceiro_Entrega_Selecionado = entrega;
            b.Razao_Social_Terceiro_Selecionado = terceiro == 500 ? QStringLiteral("ACME LTDA") : QStringLiteral("BETA SA");
            accept(b);
        });
        click(&w, "btnProcura_Cliente");
        modals.verify();
    };
    auto w = abrir<TfrmFA_Solicitacao_NF>();
    click(w.get(), "btnIncluir");
    escolher(*w, 500, 3004);
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Terceiro_Entrega"))->asInteger(), 3004);
    EXPECT_EQ(w->edtCliente_Entrega->text(), "ACME DEPOSITO");
    // The first insert is abandoned and a new one started, so delivery party 3004 cannot linger
    // from the first choice and the second starts from a fresh record.
    click(w.get(), "btnCancelar");
    click(w.get(), "btnIncluir");
    // A delivery party of 0 means the search found none. The customer's own number, 501, is then
    // stored as the delivery party, and the delivery name shown follows it.
    escolher(*w, 501, 0);
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger(), 501);
    EXPECT_EQ(w->cdsFA_Solicitacao_NF.fieldByName(QStringLiteral("ID_Terceiro_Entrega"))->asInteger(), 501);
    EXPECT_EQ(w->edtCliente_Entrega->text(), "BETA SA");
}

// Request 63 is user 1's own and open, so ownership and status would allow the edit; it is refused
// because it carries re-entry invoice 88. Request 59 is on user 1's list as approver, which lets
// the user see it but not change or delete it.
TEST_F(SolicitacaoNF, Edit_RefusedForAReentryRequestAndForSomeoneElsesRequest)
{
    auto w = abrirNa(63);
    messages.expect(Information, "Não podem ser efetuadas alterações nas Solicitação de Nota Fiscal de Reentrada!!!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->cdsFA_Solicitacao_NF.isEditing());
    auto outra = abrirNa(59);
    messages.expect(Information, "Essa solicitação não pode ser alterada.").expect(Information, "Essa solicitação não pode ser excluída.");
    click(outra.get(), "btnAlterar");
    click(outra.get(), "btnExcluir");
}

// An item ties the request to the header values it was entered under, so 57, with one item, keeps
// them locked while 58, with none, has them free. Both are user 1's open requests, which leaves
// the item as the difference that matters.
TEST_F(SolicitacaoNF, Edit_ARequestWithItemsKeepsItsDirectionOperationConditionAndDestination)
{
    for (const auto &[solicitacao, livre] : {std::pair{57, false}, std::pair{58, true}}) {
        SCOPED_TRACE(solicitacao);
        auto w = abrirNa(solicitacao);
        click(w.get(), "btnAlterar");
        for (QWidget *c : std::initializer_list<QWidget *>{w->dbcboNota_Fiscal_de_Entrada, w->dblkpEntrada_Saida,
                                                           w->btnProcura_Condicao_Pagamento, w->dblkpDestino_Venda})
            EXPECT_EQ(c->isEnabled(), livre) << c->objectName().toStdString();
        EXPECT_EQ(w->btnProcura_Cliente->isEnabled(), livre);
        // The carrier can be chosen whether or not there are items, so the lock covers particular
        // controls and not the header as a whole.
        EXPECT_TRUE(w->btnProcura_Transportadora->isEnabled());
        click(w.get(), "btnCancelar");
        // After cancelling, the combo is disabled even for 58. Being free of items is not enough;
        // the request must also be in edit.
        EXPECT_FALSE(w->dbcboNota_Fiscal_de_Entrada->isEnabled());
    }
}

TEST_F(SolicitacaoNF, ItemGrid_ShowsTheComputedValues)
{
    auto w = abrirNa(57);
    vx::ClientDataSet &itens = w->cdsFA_Solicitacao_NF_Item;
    ASSERT_EQ(itens.recordCount(), 1);
    // The item has quantity 2 at 1000, which gives 2000. IPI is 5% of that, 100, and is not added
    // to the ICMS base: the 10% reduction leaves 1800, and 18% of 1800 is 324. With IPI in the
    // base the result would be 340.20.
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Valor_Total"))->asDecimal(), vx::Decimal(2000));
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Valor_IPI"))->asDecimal(), vx::Decimal(100));
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Valor_ICMS"))->asDecimal(), vx::Decimal(324)) << "2000 x 0,90 x 18%";
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Descricao_Visualizacao"))->asString(), "BOBINA");
}

// ---- The search ----

TEST_F(SolicitacaoNF, Search_ANumberWithLettersKeepsTheDialogOpen)
{
    TfrmProcura_FA_Solicitacao_NF procura(&session.main());
    showWindow(&procura);
    typeText(&procura, "edtID_Solicitacao_NF", "12a");
    messages.expect(Information, "O valor informado no campo Nº da Solicitação deve ser um número inteiro.");
    click(&procura, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(procura.isVisible());
    // An empty select is how the dialog says it has no query to offer, so a refused number must
    // not leave a half-built one behind.
    EXPECT_TRUE(procura.Sentenca_SQL.isEmpty());
    // The first field is emptied before the second is tried. If "12a" stayed there, its own
    // message would come up again and the check on the generated invoice number would not be
    // reached.
    replaceText(&procura, "edtID_Solicitacao_NF", "");
    typeText(&procura, "edtNF_Gerada", "x1");
    messages.expect(Information, "O valor informado no campo Nº da NF Gerada deve ser um número inteiro.");
    click(&procura, "btnFiltrar");
    EXPECT_TRUE(procura.isVisible());
}

// The select is compared character by character, spacing included. The conditions follow a fixed
// order: company, number, then date. The final date becomes 23:59:59 of that day, so a request
// included on the afternoon of 31 January still counts.
TEST_F(SolicitacaoNF, Search_NumberAndFinalDate_TheSelectInOrder)
{
    TfrmProcura_FA_Solicitacao_NF procura(&session.main());
    showWindow(&procura);
    typeText(&procura, "edtID_Solicitacao_NF", "57");
    procura.dtpInclusao_Final->setDate(QDate(2024, 1, 31));
    click(&procura, "btnFiltrar");
    EXPECT_EQ(procura.Sentenca_SQL, "Select A.*  From FA_Solicitacao_NF A Where A.ID_Empresa = 1 and ID_Solicitacao_NF =57"
                                    " and Data_Inclusao_SolNF <= '20240131 23:59:59'");
}

// The apostrophe typed by the user is doubled inside the literal, so the text stays a single value
// in the select. Running it finds 58, whose stored description is "Remessa O'Brien".
TEST_F(SolicitacaoNF, Filter_DescriptionIsOneQuotedLiteral_NothingGivenShowsTheWorkList)
{
    auto w = abrir<TfrmFA_Solicitacao_NF>();
    {
        Modals modals;
        modals.expect<TfrmProcura_FA_Solicitacao_NF>("TfrmProcura_FA_Solicitacao_NF", [](TfrmProcura_FA_Solicitacao_NF &p) {
            typeText(&p, "edtDescricao_Geral_SolNF", "O'Brien");
            click(&p, "btnFiltrar");
            EXPECT_EQ(p.Sentenca_SQL,
                      "Select A.*  From FA_Solicitacao_NF A Where A.ID_Empresa = 1 and Descricao_Geral_SolNF Like '%O''Brien%'");
        });
        click(w.get(), "btnFiltrar");
    }
    EXPECT_EQ(snfIds(w->cdsFA_Solicitacao_NF), QStringList({"58"}));
    {
        Modals modals;
        // Filtering with every field blank closes the search without a criterion. The window then
        // reports it and loads the work list again, replacing the single request left by the first
        // search.
        modals.expect("TfrmProcura_FA_Solicitacao_NF", [](QWidget &p) { click(&p, "btnFiltrar"); });
        messages.expect(Information, kSNF_Sem_Criterio);
        click(w.get(), "btnFiltrar");
    }
    EXPECT_EQ(snfIds(w->cdsFA_Solicitacao_NF), QStringList({"57", "58", "59", "63"})) << "the work list, not every request";
}

// ---- The server's rules on the header, on both databases ----

TEST(SolicitacaoNFServidor, StatusAndOthersRequestsAreTheServers)
{
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kSNF_Fixture);
        // The server judges the changes below by this request session, which stands for user 1 of
        // company 1. It is set outside the core object, so it is cleared at the end and does not
        // carry over to the next database.
        vx::server::setRequestSession({1, 1, QStringLiteral("teste")});
        // Sends an update the way a client delta would: the key and the column's old value, then
        // the new value. It returns the first error's message, or an empty text when the server
        // accepted the change.
        const auto alterar = [&](int solicitacao, const char *coluna, const vx::Value &antes, const vx::Value &depois) {
            const vx::ApplyResult r = core.apply(vx::ApplyRequest{
                QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF"), 0,
                {{vx::DeltaAction::Update,
                  {{QStringLiteral("ID_Solicitacao_NF"), vx::Value(solicitacao)}, {QString::fromLatin1(coluna), antes}},
                  {{QString::fromLatin1(coluna), depois}}}}});
            return r.errors.empty() ? QString() : r.errors[0].message;
        };
        // Request 58 is the user's own and open, and its description is accepted further down, so
        // the refusal is about the status column itself.
        EXPECT_EQ(alterar(58, "ID_Status_Solicitacao_NF", vx::Value(1), vx::Value(2)),
                  "O campo ID_Status_Solicitacao_NF da Solicitação de Nota Fiscal é gravado somente pelo servidor.");
        EXPECT_EQ(alterar(60, "Descricao_Geral_SolNF", vx::Value(QStringLiteral("Finalizada")), vx::Value(QStringLiteral("X"))),
                  "Essa solicitação não pode ser alterada.")
            << "a finalised request without behaviour 173";
        EXPECT_EQ(alterar(61, "Descricao_Geral_SolNF", vx::Value(QStringLiteral("De outro")), vx::Value(QStringLiteral("X"))),
                  "Essa solicitação não pode ser alterada.")
            << "someone else's open request";
        EXPECT_EQ(alterar(58, "Descricao_Geral_SolNF", vx::Value(QStringLiteral("Remessa O'Brien")), vx::Value(QStringLiteral("Y"))), "");
        // The behaviour is granted halfway through, on the same core and session. The update of 60
        // that was refused above is now accepted with the same values, so the grant alone makes
        // the difference.
        core.database().script(QStringLiteral(
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 173, 'S');"));
        EXPECT_EQ(alterar(60, "Descricao_Geral_SolNF", vx::Value(QStringLiteral("Finalizada")), vx::Value(QStringLiteral("X"))), "")
            << "the tax department changes a finalised request";
        // Behaviour 173 does not reach the approver of someone else's request. Request 60 belongs
        // to user 2, so user 1 may now change its description but not who approves it.
        EXPECT_EQ(alterar(60, "ID_Resp_Aprov_SolNF", vx::Value(2), vx::Value(3)),
                  "O responsável pela aprovação é escolhido pelo solicitante.");

        // Inserts a request with a given responsible user, status and freight cost. Each of the
        // three refused calls differs in one value from the accepted one, user 1 with status 1 and
        // a null cost, so each message points to a single rule.
        const auto inserir = [&](qint64 responsavel, qint64 status, const vx::Value &custo = vx::Value()) {
            const vx::ApplyResult r = core.apply(vx::ApplyRequest{
                QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF"), 0,
                {{vx::DeltaAction::Insert, {},
                  {{QStringLiteral("ID_Empresa"), vx::Value(1)}, {QStringLiteral("Descricao_Geral_SolNF"), vx::Value(QStringLiteral("N"))},
                   {QStringLiteral("ID_Responsavel_SolNF"), vx::Value(responsavel)},
                   {QStringLiteral("ID_Status_Solicitacao_NF"), vx::Value(status)}, {QStringLiteral("Custo_Frete_SolNF"), custo}}}}});
            return r.errors.empty() ? QString() : r.errors[0].message;
        };
        EXPECT_EQ(inserir(3, 1), "A Solicitação de Nota Fiscal é incluída em nome do próprio usuário.");
        EXPECT_EQ(inserir(1, 2), "Uma nova Solicitação de Nota Fiscal é incluída Aberta.");
        EXPECT_EQ(inserir(1, 1, vx::Value(QStringLiteral("10.00"))),
                  "O campo Custo_Frete_SolNF da Solicitação de Nota Fiscal é gravado somente pelo servidor.");
        EXPECT_EQ(inserir(1, 1), "");

        // A delete carries the key as its old values and nothing as new ones. Request 62 is the
        // user's own but approved, and is refused; 57 is own and open, and goes even though it has
        // an item.
        const auto excluir = [&](int solicitacao) {
            const vx::ApplyResult r = core.apply(vx::ApplyRequest{
                QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF"), 0,
                {{vx::DeltaAction::Delete, {{QStringLiteral("ID_Solicitacao_NF"), vx::Value(solicitacao)}}, {}}}});
            return r.errors.empty() ? QString() : r.errors[0].message;
        };
        EXPECT_EQ(excluir(62), "Essa solicitação não pode ser excluída.");
        EXPECT_EQ(excluir(57), "");
        EXPECT_EQ(core.select(QStringLiteral("Select Count(*) From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = 57")).rows[0][0].toInt(), 0)
            << "the items go with their request";
        // Puts back an empty session so that user 1's identity does not outlast this run.
        vx::server::setRequestSession({});
    });
}

} // namespace
