// Funding requests paid in a movement: the approved requests offered (not paid, on no open
// movement), one line of kind 17 per active item at its approved value in a type-6 command,
// the removal of the chosen requests' lines, the view-only mode and the request opened by name.

#include "client/finance/Ufrm_Movto_Financeiro_SV_Selecionadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"

#include <QDomDocument>
#include <QToolButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group. Approved requests: 40 (items 300 and 200 active, 100
// cancelled), 41 of company 2, 42 paid in part, 43 on Ana's open movement 81; 44 finalised only.
// Movement 80 is the user's, open; 82 is finalised.
const char *const kVerbas = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S'),
  (2, 'Ana', 'ana', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba) VALUES (2, 'Finalizada'), (3, 'Aprovada');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (8, 'Despesas'), (9, 'Transitórias');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 53, 'Material', 8), (1, 14, 'Viagens', 9), (2, 53, 'Material', 8);
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (4, 'Baixa Manual de Títulos'), (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (17, 'Solicitação de Verba');
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, ID_Resp_Inclusao) VALUES (80, 1, 4, 1, 1),
  (81, 1, 6, 1, 2), (82, 1, 4, 2, 1);
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Inclusao, ID_Resp_Assinatura,
  Data_Previsao, Descr_Geral_SV, Data_Inclusao, Data_Assinatura, Valor_Total_Solicitado, Valor_Total_Aprovado, Valor_Total_Pago) VALUES
  (40, 1, 3, 2, 1, '2099-03-10 00:00:00', 'Viagem', '2016-03-01 10:00:00', '2016-03-02 10:00:00', 500, 500, 0),
  (41, 2, 3, 2, 1, '2099-03-10 00:00:00', 'Filial', '2016-03-01 10:00:00', '2016-03-02 10:00:00', 70, 70, NULL),
  (42, 1, 3, 2, 1, '2099-03-10 00:00:00', 'Paga em parte', '2016-03-01 10:00:00', '2016-03-02 10:00:00', 90, 90, 10),
  (43, 1, 3, 2, 1, '2099-03-10 00:00:00', 'Com Ana', '2016-03-01 10:00:00', '2016-03-02 10:00:00', 60, 60, 0),
  (44, 1, 2, 2, 1, '2099-03-10 00:00:00', 'Finalizada', '2016-03-01 10:00:00', NULL, 30, 0, 0);
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Solicitado,
  Valor_Aprovado, Valor_Pago, ID_Status_Sol_Verba_Item) VALUES
  (1, 40, 1, 'Hotel', 53, 300, 300, 0, 1), (1, 40, 2, 'Passagem', 14, 200, 200, 0, 1), (1, 40, 3, 'Táxi', 14, 100, 100, 0, 2),
  (2, 41, 1, 'Papel', 53, 70, 70, 0, 1), (1, 43, 1, 'Mesa', 53, 60, 60, 0, 1);
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito)
  VALUES (81, 1, 17, 1, 53, 60, 0);
INSERT INTO FI_Movimento_Item_SV (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba, SV_Valor_Pago) VALUES (81, 1, 43, 60);
)";

// Opens the window on a movement of the script above, with helpers to choose rows and to read what
// was sent. Each test starts from its own fixture, so request 40, put on movement 80 by one test,
// is on offer again in the next.
class Verbas_em_Movimento : public RegistroTeste {
protected:
    Verbas_em_Movimento() : RegistroTeste(QString::fromUtf8(kVerbas))
    {
        session.server.grant({QStringLiteral("Baixa_Manual_de_Titulos"), QStringLiteral("FI_Solicitacao_Verba")});
        // Request 41 belongs to company 2 and is expected among the offered ones, so the user is
        // allowed that company too.
        session.server.allowCompanies({2});
    }

    std::unique_ptr<Tfrm_Movto_Financeiro_SV_Selecionadas> janela(int movimento, bool visualizar = false)
    {
        auto w = std::make_unique<Tfrm_Movto_Financeiro_SV_Selecionadas>(&session.main());
        w->setProperty("ID_Movimento", movimento);
        w->setProperty("Apenas_Visualizar_Lancamentos", visualizar);
        showWindow(w.get());
        return w;
    }

    // Collects a bookmark for each row and selects them in one call; ds must be the dataset shown
    // in grade. The walk leaves the dataset at its end, and an empty dataset gives an empty
    // selection.
    static void marcarTodas(vx::DBGrid *grade, vx::ClientDataSet &ds)
    {
        std::vector<vx::Bookmark> marcas;
        for (ds.first(); !ds.eof(); ds.next())
            marcas.push_back(ds.bookmark());
        grade->setSelectedBookmarks(marcas);
    }

    // Picks the commands whose text contains comando. They add up over a test, so a later count
    // includes the earlier sends.
    QStringList enviados(const char *comando) { return session.server.commandTexts().filter(QString::fromLatin1(comando)); }
};

} // namespace

TEST_F(Verbas_em_Movimento, Offered_ApprovedUnpaidRequestsOfTheGroupOnNoOpenMovement)
{
    // Requests 40 (paid 0) and 41 (paid NULL) are approved and both count as unpaid. Each of the
    // others fails one condition: 42 has 10 paid, 43 sits on the open movement 81 of another user
    // and 44 has status 2.
    auto w = janela(80);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Solicitações de Verba em Aberto"));
    EXPECT_EQ(coluna(w->cdsSolicitacoes_em_Aberto, QStringLiteral("ID_Solicitacao_Verba")), (QStringList{QStringLiteral("41"), QStringLiteral("40")}))
        << "the branch's too; not the one paid in part, nor the one on Ana's open movement, nor the finalised one";
    EXPECT_TRUE(w->cdsSolicitacoes_em_Movto.isEmpty());
    // The handler is given the column's field directly. The opening order is 41, 40, so 40, 41
    // afterwards shows that the title click did sort.
    w->dbgSolicitacoes_em_Aberto->onTitleClick(w->cdsSolicitacoes_em_Aberto.fieldByName(QStringLiteral("ID_Solicitacao_Verba")));
    EXPECT_EQ(coluna(w->cdsSolicitacoes_em_Aberto, QStringLiteral("ID_Solicitacao_Verba")), (QStringList{QStringLiteral("40"), QStringLiteral("41")}))
        << "sorted by the column";
    // Add stays enabled with nothing selected; the refusal comes on the click, and no command goes
    // out.
    EXPECT_TRUE(w->btnAdicionar->isEnabled());
    messages.expect(Information, QStringLiteral("Selecione as Solicitações de Verba à serem inclusas no movimento!"));
    click(w->btnAdicionar);
    messages.verify();
    EXPECT_TRUE(enviados("inserir_movimento_financeiro").isEmpty());
}

TEST_F(Verbas_em_Movimento, Add_OneKind17LinePerActiveItemAtItsApprovedValue_InATreasuryCommand)
{
    auto w = janela(80);
    // A fatal check: after a failed locate the bookmark taken next would not be that of request
    // 40.
    ASSERT_TRUE(w->cdsSolicitacoes_em_Aberto.locate(QStringLiteral("ID_Solicitacao_Verba"), vx::Value(qint64(40))));
    w->dbgSolicitacoes_em_Aberto->setSelectedBookmarks({w->cdsSolicitacoes_em_Aberto.bookmark()});
    click(w->btnAdicionar);
    const QStringList comandos = enviados("inserir_movimento_financeiro");
    ASSERT_EQ(comandos.size(), 1);
    QDomDocument d;
    ASSERT_TRUE(d.setContent(comandos[0]));
    const QDomElement raiz = d.documentElement();
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("id_movimento")).text(), QStringLiteral("80"));
    EXPECT_EQ(raiz.firstChildElement(QStringLiteral("tipo_movimento")).text(), QStringLiteral("6")) << "6 also in a write-off movement";
    QStringList linhas;
    // Flattens each item to kind, account, credit, request, value paid on the request, request
    // item and value paid on that item, joined by bars, so that one comparison covers values,
    // count and order.
    for (QDomElement i = raiz.firstChildElement(QStringLiteral("item")); !i.isNull(); i = i.nextSiblingElement(QStringLiteral("item"))) {
        const QDomElement sv = i.firstChildElement(QStringLiteral("solicitacao_verba"));
        const QDomElement item = sv.firstChildElement(QStringLiteral("sv_item"));
        linhas << QStringList{i.firstChildElement(QStringLiteral("id_tipo_movimento_item")).text(), i.firstChildElement(QStringLiteral("id_conta")).text(),
                              i.firstChildElement(QStringLiteral("valor_credito")).text(), sv.firstChildElement(QStringLiteral("id_solicitacao_verba")).text(),
                              sv.firstChildElement(QStringLiteral("sv_valor_pago")).text(),
                              item.firstChildElement(QStringLiteral("id_solicitacao_verba_item")).text(),
                              item.firstChildElement(QStringLiteral("sv_item_valor_pago")).text()}
                      .join(QLatin1Char('|'));
    }
    // Request item 2 (account 14, 200) comes before item 1 (account 53, 300), and the cancelled
    // item 3 of 100 is absent. sv_valor_pago carries the line's own value, not the request's total
    // of 500, which the two lines add up to.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("17|14|200|40|200|2|200"), QStringLiteral("17|53|300|40|300|1|300")}))
        << "by account; the cancelled item left out";
    EXPECT_EQ(coluna(w->cdsSolicitacoes_em_Movto, QStringLiteral("SV_Valor_Pago")), (QStringList{QStringLiteral("200"), QStringLiteral("300")}));
    // Movement 80 is open, so the rule that keeps request 43 off the list now hides 40 as well.
    EXPECT_EQ(coluna(w->cdsSolicitacoes_em_Aberto, QStringLiteral("ID_Solicitacao_Verba")), QStringList{QStringLiteral("41")}) << "on the movement now";

    // Remove: the question, then one item per chosen line with its request.
    messages.expect(Information, QStringLiteral("Selecione as Solicitações de Verba à serem excluídas do movimento!"));
    // The selection is emptied explicitly, whatever the reload after the inclusion left selected,
    // so the click must bring the text asking for a selection and no question.
    w->dbgSolicitacoes_em_Movto->setSelectedBookmarks({});
    click(w->btnRemover);
    messages.verify();
    marcarTodas(w->dbgSolicitacoes_em_Movto, w->cdsSolicitacoes_em_Movto);
    // The line break inside the question is a carriage return and has to stay one for the text to
    // match. The question is used twice: No must send nothing, and Yes must then work with the
    // selection still in place.
    const QString pergunta = QStringLiteral("Todos os itens de movimento referentes a esta Solicitação de Verba serão eliminados!\rConfirma a Operação?");
    messages.expect(Confirmation, pergunta, Answer::No);
    click(w->btnRemover);
    messages.verify();
    EXPECT_TRUE(enviados("excluir_movimento_financeiro").isEmpty());
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w->btnRemover);
    messages.verify();
    ASSERT_EQ(enviados("excluir_movimento_financeiro").size(), 1);
    // Both chosen lines travel in one command and each names its request, hence 40 twice.
    // Afterwards the request is on no open movement, so it is offered again, in the opening order.
    EXPECT_EQ(enviados("excluir_movimento_financeiro")[0].count(QStringLiteral("<id_solicitacao_verba>40</id_solicitacao_verba>")), 2);
    EXPECT_TRUE(w->cdsSolicitacoes_em_Movto.isEmpty());
    EXPECT_EQ(coluna(w->cdsSolicitacoes_em_Aberto, QStringLiteral("ID_Solicitacao_Verba")), (QStringList{QStringLiteral("41"), QStringLiteral("40")}));
}

TEST_F(Verbas_em_Movimento, Add_TheServersRefusalIsTold_AndNothingIsOnTheMovement)
{
    // The branch's request pays from the branch's account, which this company's movement does not take.
    auto w = janela(80);
    ASSERT_TRUE(w->cdsSolicitacoes_em_Aberto.locate(QStringLiteral("ID_Solicitacao_Verba"), vx::Value(qint64(41))));
    w->dbgSolicitacoes_em_Aberto->setSelectedBookmarks({w->cdsSolicitacoes_em_Aberto.bookmark()});
    messages.expect(Information, QStringLiteral("Conta 53 não cadastrada nesta empresa."));
    click(w->btnAdicionar);
    messages.verify();
    // One command did go out, so the window let the branch's request through and the refusal is
    // the server's answer, not a check made beforehand.
    ASSERT_EQ(enviados("inserir_movimento_financeiro").size(), 1);
    EXPECT_TRUE(w->cdsSolicitacoes_em_Movto.isEmpty());
}

TEST_F(Verbas_em_Movimento, AFinalisedMovement_Refused_ViewOnly_ButtonsOffAndNoDoubleClick)
{
    auto finalizado = janela(82);
    // Selecting the rows first rules out the refusal for an empty selection, so the text must be
    // that of the finalised status, and it must come before a command is sent.
    marcarTodas(finalizado->dbgSolicitacoes_em_Aberto, finalizado->cdsSolicitacoes_em_Aberto);
    messages.expect(Information, QStringLiteral("Movimento já Finalizado, alterações não permitidas"));
    click(finalizado->btnAdicionar);
    messages.verify();
    EXPECT_TRUE(enviados("inserir_movimento_financeiro").isEmpty());

    // The request window is opened by its class name, so a substitute under that name has to exist
    // before the double click. It lets the test read the properties passed without the real
    // window.
    JanelaSubstituta solicitacao(QStringLiteral("TfrmFI_Solicitacao_Verba"));
    Modals modals;
    auto w = janela(80);
    ASSERT_TRUE(w->cdsSolicitacoes_em_Aberto.locate(QStringLiteral("ID_Solicitacao_Verba"), vx::Value(qint64(41))));
    // The company passed must be the request's own, 2, and not the 1 of movement 80, since a
    // request is identified by company and number together. Rejecting the window ends the modal
    // call, so that the double click can return.
    modals.expect("TfrmFI_Solicitacao_Verba", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Solicitacao_Verba_Solicitada", "ID_Empresa_SV_Solicitada"}),
                  (QStringList{QStringLiteral("ID_Solicitacao_Verba_Solicitada=41"), QStringLiteral("ID_Empresa_SV_Solicitada=2")}));
        reject(j);
    });
    w->dbgSolicitacoes_em_Aberto->onDoubleClick();
    modals.verify();

    // Movement 80 is open, so the buttons are off because of the view-only property. Requests are
    // still on offer there, so it is this mode, not an empty list, that must keep the double click
    // from opening one.
    auto ver = janela(80, true);
    EXPECT_FALSE(ver->btnAdicionar->isEnabled());
    EXPECT_FALSE(ver->btnRemover->isEnabled());
    ver->dbgSolicitacoes_em_Aberto->onDoubleClick();
    modals.verify(); // nothing opens
}
