// The funding-request search, the payments inquiry and the approval's values: the criteria
// refused in their order, the select as sent (the number as a number, the patterns quoted, the
// forecast dates whole days, only the user's own requests without behaviour 25) and what the
// server finds with it; the payments of a request and the consult of their movement; the
// confirmation of the values.

#include "client/finance/UfrmAltera_Vlrs_Solicitacao_Verba.h"
#include "client/finance/UfrmConsulta_Movimento_SV.h"
#include "client/finance/UfrmProcura_FI_Solicitacao_Verba.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Requests of company 1: 12 by Ana (2) signed by Bruno (3), 13 by the user (1), 14 signed by the
// user, 15 of company 2. Request 13 has an item "Caixa d'água"; request 14 was paid 250,00 by the
// finalised movement 70.
const char *const kSolicitacoes = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S'),
  (2, 'Ana', 'ana', 'S'), (3, 'Bruno', 'bruno', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba) VALUES (1, 'Aberta'), (2, 'Finalizada'),
  (3, 'Aprovada');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (7, 'Caixa'), (8, 'Despesas');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 4, 'Caixa da Matriz', 7), (1, 53, 'Despesas', 8);
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Inclusao, ID_Resp_Assinatura,
  Data_Previsao, Descr_Geral_SV) VALUES
  (12, 1, 2, 2, 3, '2016-03-10 00:00:00', 'Viagem a Santos'), (13, 1, 1, 1, 2, '2016-03-31 00:00:00', 'Obra do galpão'),
  (14, 1, 3, 3, 1, '2016-04-01 00:00:00', 'Viagem a Campinas'), (15, 2, 2, 1, 1, '2016-03-10 00:00:00', 'Viagem a Santos');
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Solicitado,
  ID_Status_Sol_Verba_Item) VALUES (1, 13, 1, 'Caixa d''água', 53, 900, 1), (1, 14, 1, 'Hotel', 53, 250, 1);
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (17, 'Verba');
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento) VALUES (70, 1, 6, 2, '2016-04-02');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
  VALUES (70, 1, 17, 1, 4, 250, 0);
INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES (70, 1, 14, 250);
)";

// The seed text goes to the RegistroTeste constructor, so a test starts from the four requests
// above. The session's user is entity 1: request 13 is his by inclusion and 14 by signature, while
// 12 belongs to neither role of his.
class Procura_Solicitacao_Verba : public RegistroTeste {
protected:
    Procura_Solicitacao_Verba() : RegistroTeste(QString::fromUtf8(kSolicitacoes)) {}

    // The grant has to come before the window opens, because the permission flag is already read
    // right after opening. The default empty list gives the right to the table without behaviour
    // 25, which is the restricted search.
    std::unique_ptr<TfrmProcura_FI_Solicitacao_Verba> procura(const QList<int> &comportamentos = {})
    {
        session.server.grant({QStringLiteral("FI_Solicitacao_Verba")}, comportamentos);
        return abrir<TfrmProcura_FI_Solicitacao_Verba>();
    }

    // The requests the server finds with the search's select.
    QStringList encontradas(const QString &sentenca)
    {
        // The select is run exactly as the window built it, so a quoting or syntax error shows
        // here and not just in a text comparison. The appended ordering makes the list comparisons
        // below stable; its leading blanks keep it apart from the closing condition.
        vx::ClientDataSet cds(QStringLiteral("cdsProcura"));
        Abrir_Tabela(cds, QStringLiteral("SFI"), QStringLiteral("dspFI_Solicitacao_Verba"), sentenca + QStringLiteral("  Order By ID_Solicitacao_Verba"));
        return coluna(cds, QStringLiteral("ID_Solicitacao_Verba"));
    }
};

} // namespace

// Checks the criteria rules at two levels: the text returned by the validation method, and the
// same text shown by the button.
TEST_F(Procura_Solicitacao_Verba, Validation_EachRefusalInItsOrder_TheStatusAloneIsEnough)
{
    // The filling function sets the criteria on a freshly opened window. An empty refusal text
    // marks a case the validation must accept.
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_FI_Solicitacao_Verba &)> preencher;
        const char *recusa;
    };
    // One date alone counts as a criterion, so it gets the message about the pair and not the one
    // about missing data. Reversed dates need both filled: 1 April against 1 March passes the pair
    // check and fails on the order.
    const Caso casos[] = {
        {"nothing", [](auto &) {}, "Por favor informar Dados para a Pesquisa !!!"},
        {"only the final date", [](auto &w) { w.dteFinal->setDate(QDate(2016, 3, 31)); }, "Favor informar a Data Inicial e Data Final !!!"},
        {"only the initial date", [](auto &w) { w.dteInicial->setDate(QDate(2016, 3, 1)); }, "Favor informar a Data Inicial e Data Final !!!"},
        {"dates reversed",
         [](auto &w) {
             w.dteInicial->setDate(QDate(2016, 4, 1));
             w.dteFinal->setDate(QDate(2016, 3, 1));
         },
         "Data Inicial não pode ser maior que a Data Final !!!"},
        {"the status alone", [](auto &w) { w.cboStatus->setKeyValue(vx::Value(qint64(2))); }, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new window per case keeps the dates of one case from counting as criteria in the next.
        auto w = procura();
        c.preencher(*w);
        EXPECT_EQ(w->Validar_Dados_Pesquisa(), QString::fromUtf8(c.recusa));
        // The accepted case ends with the validation. For a refusal the click must show the text
        // and leave the select empty, since a filled select would look like a search to run.
        if (*c.recusa) {
            messages.expect(Information, QString::fromUtf8(c.recusa));
            click(w->btnFiltrar);
            messages.verify();
            EXPECT_TRUE(w->isVisible()) << "the window stays open";
            EXPECT_TRUE(w->Sentenca_SQL_Filtro.isEmpty());
        }
    }
}

// Three searches by a user without behaviour 25, each in its own window so that criteria do not
// add up.
TEST_F(Procura_Solicitacao_Verba, Select_WithoutBehaviour25OnlyTheUsersOwn_PatternsQuoted_DatesWholeDays)
{
    auto w = procura();
    EXPECT_FALSE(w->Usuario_com_Permissao_de_Pesquisa);
    w->edtID_Solicitacao_Verba->setText(QStringLiteral("12"));
    click(w->btnFiltrar);
    // The whole text is compared, blanks included. The parentheses matter: "and" binds tighter
    // than "or", so without them the signature condition would stand alone and bring requests 14
    // and 15 whatever the number asked.
    EXPECT_EQ(w->Sentenca_SQL_Filtro, QStringLiteral("Select *  From FI_Solicitacao_Verba  Where ID_Empresa = 1    and ID_Solicitacao_Verba = 12"
                                                     "    and (ID_Resp_Inclusao = 1 or ID_Resp_Assinatura = 1)"));
    EXPECT_EQ(encontradas(w->Sentenca_SQL_Filtro), QStringList()) << "Ana's request signed by Bruno";

    auto d = procura();
    // The typed blanks must be trimmed: a pattern keeping the leading one would not match "Viagem
    // a Campinas", which starts with the word.
    d->edtDescr_Solicitacao->setText(QStringLiteral(" Viagem "));
    d->dteInicial->setDate(QDate(2016, 3, 1));
    d->dteFinal->setDate(QDate(2016, 4, 1));
    click(d->btnFiltrar);
    EXPECT_TRUE(d->Sentenca_SQL_Filtro.contains(QStringLiteral("    and Data_Previsao between '2016-03-01 00:00:00' and '2016-04-01 23:59:59'")))
        << d->Sentenca_SQL_Filtro.toStdString();
    // Each other request fails on one condition: 12 is neither included nor signed by the user, 13
    // has another description, and 15 belongs to company 2. Request 14, forecast for 1 April, lies
    // on the last day of the range.
    EXPECT_EQ(encontradas(d->Sentenca_SQL_Filtro), QStringList{QStringLiteral("14")}) << "signed by the user, of his company";

    // The text searched here is in the item table, not in the request, so the select has to reach
    // the items. The apostrophe must be doubled inside the SQL literal or the server could not
    // parse the sentence.
    auto i = procura();
    i->edtDescricao_Solicitacao_Item->setText(QStringLiteral("d'água"));
    click(i->btnFiltrar);
    EXPECT_EQ(encontradas(i->Sentenca_SQL_Filtro), QStringList{QStringLiteral("13")});
}

// The counterpart of the restricted search: the same word now also brings Ana's request 12.
// Request 15 has the same description as 12 and stays out, because behaviour 25 lifts the
// condition on the user and not the one on the company.
TEST_F(Procura_Solicitacao_Verba, WithBehaviour25_EveryRequestOfTheCompany)
{
    auto w = procura({25});
    EXPECT_TRUE(w->Usuario_com_Permissao_de_Pesquisa);
    w->edtDescr_Solicitacao->setText(QStringLiteral("Viagem"));
    click(w->btnFiltrar);
    EXPECT_FALSE(w->Sentenca_SQL_Filtro.contains(QStringLiteral("ID_Resp_Inclusao")));
    EXPECT_EQ(encontradas(w->Sentenca_SQL_Filtro), (QStringList{QStringLiteral("12"), QStringLiteral("14")}));
}

// Covers the inquiry for a request without payments and for one paid by movement 70. The right is
// granted here directly because these windows are not opened through the fixture's helper.
TEST_F(Procura_Solicitacao_Verba, PaymentsInquiry_UnpaidIsEmpty_APaymentOpensItsMovement)
{
    session.server.grant({QStringLiteral("FI_Solicitacao_Verba")});
    auto w = std::make_unique<TfrmConsulta_Movimento_SV>(&session.main());
    // The request's number must be set before the window is shown, since the payments are expected
    // to be loaded as soon as it is up.
    w->setProperty("ID_Solicitacao_Verba_Selecionada", 13);
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Movimentos da Solicitação de Verba"));
    EXPECT_TRUE(w->cdsFI_Movimento_Item_SV.isEmpty());
    messages.expect(Information, QStringLiteral("Selecione uma Solicitação de Verba para Exibir sua Movimentação!"));
    // With no payment the grid has no row to double-click, so the handler is called directly. It
    // must stop at the message instead of opening a consult without a movement.
    w->dbgBaixas_CancelamentosDblClick();
    messages.verify();

    auto p = std::make_unique<TfrmConsulta_Movimento_SV>(&session.main());
    p->setProperty("ID_Solicitacao_Verba_Selecionada", 14);
    showWindow(p.get());
    EXPECT_EQ(coluna(p->cdsFI_Movimento_Item_SV, QStringLiteral("ID_Movimento")), QStringList{QStringLiteral("70")});
    EXPECT_EQ(coluna(p->cdsFI_Movimento_Item_SV, QStringLiteral("Descr_Conta")), QStringList{QStringLiteral("Caixa da Matriz")});
    // The substitute takes the place of the consult window under its class name, and has to exist
    // before the double click that opens it.
    JanelaSubstituta consulta(QStringLiteral("TfrmConsulta_Movimento_Financeiro"));
    Modals modals;
    // The handler runs while the consult is open and closes it with reject, which lets the double
    // click return. The movement's number, 70, must come from the grid's current row.
    modals.expect("TfrmConsulta_Movimento_Financeiro", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Movimento"}), QStringList{QStringLiteral("ID_Movimento=70")});
        reject(j);
    });
    doubleClickCurrent(p->dbgBaixas_Cancelamentos);
    modals.verify();
}

TEST_F(Procura_Solicitacao_Verba, ApprovalValues_TheRequestsItems_AprovaConfirmsAndSetsTheFlag_CancelarDoesNot)
{
    session.server.grant({QStringLiteral("FI_Solicitacao_Verba")});
    // Opens the values window on request 13. The calls below each get a separate window, so a flag
    // set by the approval cannot show up in the cancelled one.
    const auto abrirValores = [&] {
        auto w = std::make_unique<TfrmAltera_Vlrs_Solicitacao_Verba>(&session.main());
        w->setProperty("ID_Solicitacao", 13);
        showWindow(w.get());
        return w;
    };
    auto w = abrirValores();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Visualização de Valores dos Itens da Solicitação de Verba"));
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba_Item, QStringLiteral("Descr_SV_Item")), QStringList{QStringLiteral("Caixa d'água")});
    // Answering No is the same as not having pressed the button: the flag stays false and the
    // window stays open for another try.
    messages.expect(Confirmation, QStringLiteral("Confirma os Valores da Solicitação de Verba?"), Answer::No);
    click(w->btnAprova);
    messages.verify();
    EXPECT_FALSE(w->Flag_de_Execucao);
    EXPECT_TRUE(w->isVisible());
    messages.expect(Confirmation, QStringLiteral("Confirma os Valores da Solicitação de Verba?"), Answer::Yes);
    click(w->btnAprova);
    messages.verify();
    // The flag is read through the property system this time. An unknown property name also reads
    // as false, so this true value is what proves the name used again after the cancel.
    EXPECT_TRUE(w->property("Flag_de_Execucao").toBool());

    auto c = abrirValores();
    click(c->btnCancelar);
    EXPECT_FALSE(c->property("Flag_de_Execucao").toBool());
}
