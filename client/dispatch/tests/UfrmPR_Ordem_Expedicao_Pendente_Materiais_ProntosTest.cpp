// Pending expeditions: the modes' lists, the selection handed to the loadings, the print of one
// order (its checks in order, the command that marks it issued, the row coloured again), the
// e-mail of ready materials, the order sheet's layout and customer data, the list print and the
// grouped print with their spreadsheets, and the expedition status register.

#include "client/dispatch/UfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos.h"
#include "client/dispatch/UfrmPR_Status_Expedicao.h"
#include "client/dispatch/UfrmProcura_PR_Ordem_Expedicao.h"
#include "client/dispatch/UrptPR_Expedicao.h"
#include "client/dispatch/UrptPR_Expedicao_Detalhado.h"
#include "client/dispatch/UrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "tests/support/XlsxReader.h"

#include "platform/dataset/Field.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Customers ACME (8, São Paulo, delivering to 10, a person) and Beta (9, Curitiba, blocked by
// credit); 11 processes coils. Sales order 123 (ACME, representative 4, delivery party 10)
// item 2 delivers on 05/01/2016 (open), item 3 on 06/01/2016 (status 3); 124 is Beta's; 125 is
// ACME's delivered at its own address. Orders: 12 and 15 ready for ACME (12 first by date), 16
// Beta's, 17 of the delivery in status 3, 18 without sales order for the processor, 20-22
// waiting for credit (21 without quantity, 22 in a loading), 23 cancelled.
const QString kPendentesFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES (55, 35, 'São Paulo', 'SP'), (55, 41, 'Paraná', 'PR');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'São Paulo'), (55, 41, 2, 'Curitiba');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Inscricao_Estadual, Endereco, Numero, Bairro,
  CEP, ID_Pais, Codigo_Estado, ID_Municipio, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax, Bloqueado_Producao) VALUES
  (8, 1, 'ACME', 'ACME Aços Ltda', '11222333000181', '111222', 'Rua A', 10, 'Centro', '01000000', 55, 35, 1, '11', '55550000', '11', '55550001', 'N'),
  (9, 1, 'Beta', 'Beta Ltda', '44555666000199', '333', 'Rua B', 20, 'Portão', '80000000', 55, 41, 2, '41', '3333', NULL, NULL, 'S'),
  (10, 1, 'Depósito', 'José da Silva', '52998224725', 'ISENTO', 'Rua C', 30, 'Lapa', '02000000', 55, 35, 1, '11', '44440000', NULL, NULL, 'N'),
  (11, 1, 'Zincagem', 'Zincagem Ltda', '77888999000100', '444', 'Rua D', 40, 'Vila', '03000000', 55, 35, 1, '11', '22220000', NULL, NULL, 'N');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, ID_Representante_Grupo, Nome_Razao_Representante) VALUES (4, 1, 1, 'Rep Quatro');
INSERT INTO PG_Representante_Grupo (ID_Representante_Grupo, Descricao_Representante_Grupo) VALUES (1, 'Grupo Sul');
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Retira'), (2, 'Entrega');
INSERT INTO PG_Tipo_Descarga (ID_Tipo_Descarga, ID_Empresa, Descricao_Tipo_Descarga) VALUES (1, 1, 'Ponte Rolante');
INSERT INTO PG_Horario_Entrega (ID_Horario_Entrega, ID_Empresa, Descricao_Horario_Entrega) VALUES (1, 1, 'Manhã');
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Peso_Maximo_Fardo_FT, ID_Tipo_Descarga, ID_Horario_Entrega,
  Permite_Entrada_de_Carreta_FT, Tipo_Certificado_FT, Observacao_FT) VALUES (1, 8, 2500, 1, 1, 'S', 'M', 'Agendar');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Tipo_Distribuicao,
  ID_Status_Pedido_Venda, Pedido_Compra_Cliente, Observacoes_PV) VALUES
  (123, 1, 8, 10, 4, 2, 9, 'OC-1', 'Obs do pedido'), (124, 1, 9, 9, 4, 1, 9, NULL, NULL), (125, 1, 8, 8, 4, 1, 9, NULL, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Descricao_Material_PV, Observacao_PV) VALUES
  (123, 2, 1, 'CHAPA 2,00', 'Obs do item'), (123, 3, 1, 'CHAPA 3,00', NULL), (124, 1, 1, 'BOBINA', NULL), (125, 1, 1, 'TIRA', NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (123, 2, '2016-01-05 00:00:00', 1), (123, 3, '2016-01-06 00:00:00', 3), (124, 1, '2016-01-07 00:00:00', 1), (125, 1, '2016-01-08 00:00:00', 1);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES
  (1, 'A', 12, 'CHAPA LOTE 12'), (1, 'A', 15, 'TIRA LOTE 15'), (1, 'A', 18, 'BOBINA ZINCADA');
INSERT INTO PR_Status_Expedicao (ID_Status_Expedicao, Descr_Status_Expedicao) VALUES (1, 'Pronta'), (3, 'Cancelada'), (4, 'Crédito');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Data_Inclusao, Data_para_Entrega, Quantidade_Liberada, Quantidade_Bruta_Liberada,
  Qtde_Fardos_Liberada, Qtde_Pecas_Liberada, Ordem_de_Expedicao_Emitida, ID_Terceiro_Processo, Observacao_Expedicao) VALUES
  (12, 1, 123, 2, '2016-01-05 00:00:00', 'A', 12, 6, 7, 1, '2016-01-02 08:00:00', '2016-01-04 00:00:00', 1.5, 1.6, 1, 2, 'N', NULL, 'Lona'),
  (15, 1, 125, 1, '2016-01-08 00:00:00', 'A', 15, 6, 7, 1, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 2, 2.1, 2, 3, 'N', NULL, NULL),
  (16, 1, 124, 1, '2016-01-07 00:00:00', NULL, 0, NULL, NULL, 1, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 1, 1, NULL, NULL, 'N', NULL, NULL),
  (17, 1, 123, 3, '2016-01-06 00:00:00', NULL, 0, NULL, NULL, 1, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 1, 1, NULL, NULL, 'N', NULL, NULL),
  (18, 1, NULL, NULL, NULL, 'A', 18, 6, 11, 1, '2016-01-02 08:00:00', '2016-01-09 00:00:00', 3, 3, 1, 1, 'N', 11, 'Retorno'),
  (20, 1, 125, 1, '2016-01-08 00:00:00', NULL, 0, NULL, NULL, 4, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 1, 1, NULL, NULL, 'N', NULL, NULL),
  (21, 1, 125, 1, '2016-01-08 00:00:00', NULL, 0, NULL, NULL, 4, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 0, 0, NULL, NULL, 'N', NULL, NULL),
  (22, 1, 125, 1, '2016-01-08 00:00:00', NULL, 0, NULL, NULL, 4, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 1, 1, NULL, NULL, 'N', NULL, NULL),
  (23, 1, 125, 1, '2016-01-08 00:00:00', NULL, 0, NULL, NULL, 3, '2016-01-02 08:00:00', '2016-01-06 00:00:00', 9, 9, NULL, NULL, 'N', NULL, NULL);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (1, 1, 1);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item) VALUES (1, 1, 22, 1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Expedidor', 'exp'), (4, 'Vendedor', 'ven'),
  (5, 'Gerente', 'ger');
)");

// The ready orders of the normal mode, as a search returns them.
QString pendentesProntas()
{
    // The IDs are fixed so that the cases of the fixture stay apart: 20 to 23 never enter this
    // list. The order by name, then date, then ID gives 12, 15, 17 for ACME, where 15 and 17 share
    // 06/01/2016 and the ID decides, then 16 for Beta and 18 for Zincagem.
    return TfrmProcura_PR_Ordem_Expedicao::Sentenca_Detalhada() + QStringLiteral(" and A.ID_Status_Expedicao = 1 and A.ID_Expedicao In (12, 15, 16, 17, 18)")
           + QStringLiteral(" Order By Nome_Fantasia, A.Data_para_Entrega, A.ID_Expedicao");
}

// Shared ground of the tests below: each test starts from the same seeded orders, so an order
// number quoted in a test has the meaning given in the comment above the fixture. Changing a row
// there moves the totals and lists expected in several tests.
class Pendentes : public RegistroTeste {
protected:
    // The 3 matches the entity "Expedidor" of the fixture, whose login "exp" is expected first
    // among the recipients in the e-mail test.
    Pendentes() : RegistroTeste(kPendentesFixture, 1, 3)
    {
        // Opens both modes of the window and gives behaviour 87, the one the print of an order
        // asks for; the print test takes it away and gives it back.
        session.server.grant({"PR_Ordem_Expedicao_Pendente_Materiais_Prontos", "PR_Expedicao_Aguardando_Liberacao_Credito"}, {87});
        session.main().Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços");
    }

    // The normal mode, its first search closed, then the ready orders listed.
    std::unique_ptr<TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos> abrirNormal(bool multiplas = false)
    {
        auto w = std::make_unique<TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos>(&session.main());
        w->Habilitar_Selecao_de_Multiplas_Linhas = multiplas;
        Modals modals;
        // The search appears while the window is being shown, so the expectation has to be
        // registered before showWindow. Rejecting it is what leaves the list empty.
        modals.expect<TfrmProcura_PR_Ordem_Expedicao>("TfrmProcura_PR_Ordem_Expedicao", [](TfrmProcura_PR_Ordem_Expedicao &p) {
            EXPECT_TRUE(p.Retornar_Campos_Detalhados);
            reject(p);
        });
        showWindow(w.get());
        modals.verify();
        EXPECT_TRUE(w->cdsPR_Expedicao.isEmpty()) << "the normal mode opens on an empty list";
        // The sentence is stored in the window as well as opened, because the window's own
        // reloads, such as the one after a print, run Sentenca_SQL_Atual again. Opening the table
        // from here goes round the search, so the buttons are brought up to date by hand.
        w->Sentenca_SQL_Atual = pendentesProntas();
        Reabrir_Tabela(w->cdsPR_Expedicao, w->Sentenca_SQL_Atual);
        w->Habilitar_Botoes();
        return w;
    }

    void irPara(TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos &w, int ordem)
    {
        // A fatal assertion in a void helper leaves only the helper. The calling test goes on with
        // whatever row was current, so a failure here can be followed by others that are mere
        // consequences.
        ASSERT_TRUE(w.cdsPR_Expedicao.locate(QStringLiteral("ID_Expedicao"), vx::Value(qint64(ordem))));
    }

    // Gives the commands in the order in which the server got them, counted from the start of the
    // test and including those it refused.
    QStringList enviados(const char *raiz)
    {
        QStringList comandos;
        // The closing ">" is part of the match, so a command whose root merely begins with the
        // same name is not counted. A root written with attributes would not match either.
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + QString::fromLatin1(raiz) + QLatin1Char('>')))
                comandos << c;
        return comandos;
    }
};

} // namespace

TEST_F(Pendentes, Modes_NormalListsNothingFirst_CreditListsWaitingOrdersWithQuantityInNoLoading)
{
    auto w = abrirNormal();
    // Order 17 is listed although its delivery is in status 3: that status stops the print, not
    // the listing.
    EXPECT_EQ(coluna(w->cdsPR_Expedicao, "ID_Expedicao"), QStringList({"12", "15", "17", "16", "18"}));
    EXPECT_TRUE(w->mn_Imprimir_Ordem_de_Expedicao->isVisible());
    EXPECT_FALSE(w->mnLiberar_Expedicao->isVisible());
    irPara(*w, 18);
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("Numero_Pedido_Venda")->asString(), "") << "no sales order, no P.V.";
    EXPECT_FALSE(w->btnPedidoItem->isEnabled());
    irPara(*w, 12);
    // The sales order is padded to six digits and the item to two: 123 and 2 become "000123" and
    // "02".
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("Numero_Pedido_Venda")->asString(), "000123");
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("Numero_Pedido_Venda_Item")->asString(), "02");

    TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos credito(&session.main());
    // Set by name, as a caller that knows only the property would do it. Qt accepts an undeclared
    // name as a dynamic property without complaint, so the list checked below is what proves that
    // the window really reads these two.
    credito.setProperty("Seleciona_Aguardando_Liberacao_Credito", true);
    credito.setProperty("Nao_Listar_Itens_em_Carregamento", true);
    showWindow(&credito); // no search: the list at once
    // Of the three orders in status 4, 21 drops out for its quantity 0 and 22 because it is item 1
    // of loading 1. The ready orders, in status 1, do not belong to this mode.
    EXPECT_EQ(coluna(credito.cdsPR_Expedicao, "ID_Expedicao"), QStringList({"20"}));
    EXPECT_FALSE(credito.mn_Imprimir_Ordem_de_Expedicao->isVisible());
    EXPECT_TRUE(credito.mnLiberar_Expedicao->isVisible());
    // The window has to fit a screen of 1280 by 800, so a column or button that widens the layout
    // beyond that fails here.
    EXPECT_LE(credito.sizeHint().width(), 1280);
    EXPECT_LE(credito.sizeHint().height(), 800);

    // The server's refusal is shown (the order went into a loading meanwhile) and the list reloads.
    session.server.exec("INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item)"
                        " VALUES (1, 2, 20, 1)");
    // The loading item was inserted after the list was opened, so the row on screen is stale and
    // the question is still asked. The refusal comes after the Yes, and the two messages are
    // expected in that order.
    messages.expect(Confirmation, "Confirma liberação para expedição?", Answer::Yes)
        .expect(Information, "A Ordem de Expedição pertence a um Carregamento ainda não faturado, desta forma, é impossível "
                             "encaminhá-la ao Depto. de Crédito!");
    credito.mnLiberar_ExpedicaoClick();
    // The list is empty because the reload now finds order 20 in a loading, not because it was
    // released: its status is still 4.
    EXPECT_TRUE(credito.cdsPR_Expedicao.isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = 20"), "4");

    // Released, the order goes back to the ready orders.
    session.server.exec("DELETE FROM FA_Carregamento_Item WHERE ID_Expedicao = 20");
    // The refusal left the list empty, so it must be opened again before there is a row to
    // release.
    Reabrir_Tabela(credito.cdsPR_Expedicao, credito.Sentenca_SQL_Atual);
    messages.expect(Confirmation, "Confirma liberação para expedição?", Answer::Yes);
    credito.mnLiberar_ExpedicaoClick();
    // Two identical commands: the refused attempt was also sent, since the window leaves the
    // decision about loadings to the server.
    EXPECT_EQ(enviados("liberar_expedicao"), QStringList(2, "<liberar_expedicao><id_expedicao>20</id_expedicao></liberar_expedicao>"));
    EXPECT_EQ(servidor("SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = 20"), "1");
    EXPECT_TRUE(credito.cdsPR_Expedicao.isEmpty());
    // Once released, 20 is in status 1 and leaves this list. With no current row the click ends in
    // this message, without asking for confirmation first.
    messages.expect(Information, "Impossível realizar esta operação!");
    credito.mnLiberar_ExpedicaoClick();
}

// A double click hands over the selection and closes the window, so each case opens a window of
// its own.
TEST_F(Pendentes, Selection_MultipleInListOrder_NoneIsEmpty_SingleGivesTheReleasedQuantities)
{
    {
        auto w = abrirNormal(true);
        std::vector<vx::Bookmark> marcas;
        // The rows are marked 15 first and 12 second, the reverse of the list. The result "12, 15"
        // therefore shows that the text follows the rows of the list and not the order of marking.
        irPara(*w, 15);
        marcas.push_back(w->cdsPR_Expedicao.bookmark());
        irPara(*w, 12);
        marcas.push_back(w->cdsPR_Expedicao.bookmark());
        w->grdPR_Expedicao->setSelectedBookmarks(marcas);
        w->grdPR_ExpedicaoDblClick();
        EXPECT_EQ(w->ID_Ordens_de_Expedicao_Selecionadas, "12, 15");
        // The result is read both as a member and as a property, since a caller may take it either
        // way; the two must agree.
        EXPECT_EQ(w->property("ID_Ordens_de_Expedicao_Selecionadas").toString(), "12, 15");
        EXPECT_FALSE(w->isVisible());
    }
    {
        auto w = abrirNormal(true);
        // In multiple mode the current row does not stand in for a missing selection: the text
        // stays empty and the single ID stays 0, although the list has rows.
        w->grdPR_Expedicao->setSelectedBookmarks({});
        w->grdPR_ExpedicaoDblClick();
        EXPECT_EQ(w->ID_Ordens_de_Expedicao_Selecionadas, "");
        EXPECT_EQ(w->ID_Expedicao_Selecionada, 0);
    }
    auto w = abrirNormal();
    irPara(*w, 12);
    // In single mode the current row is taken with its lot, stock and quantities. The party handed
    // over is 7, the ID_Terceiro stored in the expedition order, and not the customer 8 of the
    // sales order.
    w->grdPR_ExpedicaoDblClick();
    EXPECT_EQ(w->ID_Expedicao_Selecionada, 12);
    EXPECT_EQ(w->Serie_Lote_Selecionado, "A");
    EXPECT_EQ(w->ID_Lote_Selecionado, 12);
    EXPECT_EQ(w->ID_Almoxarifado_Selecionado, 6);
    EXPECT_EQ(w->ID_Terceiro_Selecionado, 7);
    // Net and gross differ in order 12, 1.5 against 1.6, so a swap of the two would show. The
    // property text uses a decimal point, unlike the "1,500" of the e-mail and the reports.
    EXPECT_EQ(w->property("Quantidade_Liberada_Selecionada").toString(), "1.5");
    EXPECT_EQ(w->property("Quantidade_Bruta_Liberada_Selecionada").toString(), "1.6");
}

TEST_F(Pendentes, PrintOrder_ChecksInOrder_ThenMarksItIssuedAndPaintsItsRow)
{
    auto w = abrirNormal();
    // Taken away while the window is already open, so the permission has to be looked up at the
    // click and not remembered from the opening. Order 12 has nothing else against it, which
    // leaves the permission as the only ground for the refusal.
    session.server.exec("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 87");
    irPara(*w, 12);
    messages.expect(Information, "Você não tem permissão para Imprimir Ordens de Expedição!");
    w->mn_Imprimir_Ordem_de_ExpedicaoClick();
    session.server.grant({}, {87});

    struct Caso {
        int ordem;
        const char *mensagem;
    };
    // Order 15 is moved to status 4, and the sentence that follows leaves out the status
    // condition; with it, 15 would vanish from the list and could not be tried.
    session.server.exec("UPDATE PR_Expedicao SET ID_Status_Expedicao = 4 WHERE ID_Expedicao = 15");
    w->Sentenca_SQL_Atual = TfrmProcura_PR_Ordem_Expedicao::Sentenca_Detalhada() + " and A.ID_Expedicao In (12, 15, 16, 17, 18)";
    Reabrir_Tabela(w->cdsPR_Expedicao, w->Sentenca_SQL_Atual);
    // Each order fails one check and meets the others: 15 has a wrong status but an unblocked
    // customer, 16 is ready but belongs to the blocked Beta, 17 is ready and ACME's but its
    // delivery is in status 3. The message thus tells which check stopped the print.
    for (const Caso &c : {Caso{15, "Somente Ordens de Expedição Aguardando Execução podem ser impressas!"},
                          Caso{16, "Cliente bloqueado pelo Crédito!"},
                          Caso{17, "PV/Item/Entrega em status que impede a impressão da ordem de expedição!"}}) {
        irPara(*w, c.ordem);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        w->mn_Imprimir_Ordem_de_ExpedicaoClick();
    }
    // A refused print must leave no trace on the server, so this is read before the successful
    // one.
    EXPECT_TRUE(enviados("alterar_ordem_de_expedicao_emitida").isEmpty());

    irPara(*w, 12); // the reload brings it back as the current row
    Modals modals;
    // Rejecting the preview does not hold back the command: the order is marked as issued once it
    // has reached the preview, printed or not.
    modals.expect("ReportPreview", [](QWidget &p) { reject(p); }); // closed without printing
    w->mn_Imprimir_Ordem_de_ExpedicaoClick();
    modals.verify();
    EXPECT_EQ(enviados("alterar_ordem_de_expedicao_emitida"),
              QStringList({"<alterar_ordem_de_expedicao_emitida><id_expedicao>12</id_expedicao>"
                           "<ordem_de_expedicao_emitida>S</ordem_de_expedicao_emitida></alterar_ordem_de_expedicao_emitida>"}));
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("ID_Expedicao")->asInteger(), 12);
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("Ordem_de_Expedicao_Emitida")->asString(), "S");
    vx::DBGridCellStyle estilo;
    vx::DBGridCell celula;
    celula.row = w->cdsPR_Expedicao.currentPosition();
    // The grid's style handler is called directly, with the position of the current row, so the
    // colours are checked without painting. Cyan goes with the "S" just stored in
    // Ordem_de_Expedicao_Emitida; in the fixture the order starts with "N".
    w->grdPR_Expedicao->onCellStyle(celula, estilo);
    EXPECT_EQ(estilo.background, QColor(Qt::cyan));
    EXPECT_EQ(estilo.foreground, QColor(Qt::black));
}

TEST_F(Pendentes, EMail_EmptyListRefused_BodyPerRow_RecipientsSenderFirst)
{
    TfrmPR_Ordem_Expedicao_Pendente_Materiais_Prontos credito(&session.main());
    credito.Seleciona_Aguardando_Liberacao_Credito = true;
    showWindow(&credito);
    // Order 20 is the one row this window lists, so deleting it and reloading gives the empty list
    // needed. The button must then answer with the message and open no e-mail window.
    session.server.exec("DELETE FROM PR_Expedicao WHERE ID_Expedicao = 20");
    Reabrir_Tabela(credito.cdsPR_Expedicao, credito.Sentenca_SQL_Atual);
    messages.expect(Information, "Não existe itens a serem enviados!");
    click(&credito, "btnEnviar_Email");

    auto w = abrirNormal();
    // Narrowed to two orders and sorted by ID, so that the body starts with order 12 and holds two
    // customer blocks.
    w->Sentenca_SQL_Atual = TfrmProcura_PR_Ordem_Expedicao::Sentenca_Detalhada() + " and A.ID_Expedicao In (12, 15) Order By A.ID_Expedicao";
    Reabrir_Tabela(w->cdsPR_Expedicao, w->Sentenca_SQL_Atual);
    QString corpo;
    Modals modals;
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Materiais Prontos");
        // The body is copied out here because the dialog lives only as long as the handler; it is
        // compared after the dialog has closed.
        corpo = d.richObservacao_Finalizado->toPlainText();
        d.chek_ComCopiaOculta->setChecked(true);
        EXPECT_TRUE(d.btnMail_Para->isEnabled());
        d.richEMail_Para->setPlainText(QStringLiteral("Vendedor")); // as "Para ->" fills it
        // The text box holds only names for the eye. The addresses are looked up from the entity
        // IDs in these lists, where 4 is "ven" and 5 is "ger".
        d.Vetor_E_Mail_Para = {QStringLiteral("4")};
        d.Vetor_Email_ComCopia = {QStringLiteral("5")};
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnEnviar_Email");
    modals.verify();
    const QStringList linhas = corpo.split('\n');
    // Heading and blank line come once, then four lines and a blank for each order. The lot is the
    // series followed by the number in six digits, so A and 12 give "A000012", and the quantity
    // 1.5 is written with three decimals and a comma.
    EXPECT_EQ(linhas.mid(0, 7), QStringList({"Materiais Prontos: ", "", "Cliente: ACME", "PV/Item - Entrega: 000123/02 - 05/01/2016",
                                             "Data para Entrega: 04/01/2016",
                                             "Material PV - Lote - Qtde.: CHAPA 2,00 - A000012 - 1,500 TON", ""}));
    EXPECT_EQ(corpo.count("Cliente: "), 2);
    QStringList para;
    // One command goes out for each recipient, each with a single address. The sender gets a copy
    // first, then the recipient and then the copy, which makes exp, ven, ger.
    for (const QString &m : enviados("email_sender")) {
        QDomDocument d;
        d.setContent(m);
        para << d.documentElement().firstChildElement("toadress_list").text();
        EXPECT_EQ(d.documentElement().firstChildElement("subject").text(), "Materiais Prontos");
    }
    EXPECT_EQ(para, QStringList({"exp", "ven", "ger"}));
}

TEST_F(Pendentes, Sheet_DeliveryBlockAndCustomerData_FollowTheOrder)
{
    auto w = abrirNormal();
    irPara(*w, 12); // delivery party 10 (a person), sheet "M"
    TrptPR_Expedicao_Detalhado folha;
    folha.Preencher(w->cdsPR_Expedicao);
    // Sales order 123 is sold to ACME (8) but delivered to party 10, and that difference is what
    // keeps the delivery block on the sheet.
    EXPECT_TRUE(folha.Bloco_Entrega_Visivel());
    EXPECT_EQ(folha.Altura_Quadro(), 657);
    EXPECT_EQ(folha.Topo_Divisor(), 494);
    EXPECT_EQ(folha.Texto("lbNumero_Ordem"), "Ordem de Expedição: 12");
    EXPECT_EQ(folha.Texto("lbPed_Venda"), "000123/02");
    EXPECT_EQ(folha.Texto("lbRepresentante"), "Rep Quatro");
    EXPECT_EQ(folha.Texto("lbCNPJ_CPF"), "C.N.P.J. :   11.222.333/0001-81");
    EXPECT_EQ(folha.Texto("lbCliente_Entrega"), "José da Silva");
    // A person's document has 11 digits and is labelled and masked as C.P.F, while the 14 digits
    // of a company take the C.N.P.J. form used for the customer above.
    EXPECT_EQ(folha.Texto("lbCNPJ_CPF_Entrega"), "C.P.F :   529.982.247-25");
    EXPECT_EQ(folha.Texto("lbTelefone"), "(11)55550000");
    // The technical sheet stores codes and the report prints words: certificate "M" gives
    // "Vandrelux" and "U" gives "Usina", while "S" and "N" for the trailer give "Sim" and "Não".
    EXPECT_EQ(folha.Texto("lbTipo_Certificado"), "Vandrelux");
    EXPECT_EQ(folha.Texto("lbPermite_Carreta"), "Sim");
    EXPECT_EQ(folha.Texto("lbObs_Pedido_Item"), "Obs do item");
    const vx::report::PageModel comBloco = folha.Paginas();
    ASSERT_EQ(comBloco.pages().size(), 1u);
    // Kept from the full layout, since the same object is about to be changed and the move can
    // only be measured against this value.
    const double loteCom = comBloco.pages()[0].item("qrlLote")->rect.top();

    // Hidden twice (the customer's own address, then no party): the lines move up 100 once.
    folha.Diminuir_Banda();
    // The second call must find the block already hidden and move nothing. Done twice, the shift
    // would be 200 and the frame and divider would no longer be at 620 and 410.
    folha.Retornar_Terceiro_Entrega(0);
    EXPECT_EQ(folha.Altura_Quadro(), 620);
    EXPECT_EQ(folha.Topo_Divisor(), 410);
    const vx::report::PageModel semBloco = folha.Paginas();
    // The factor 0.25 turns layout units into those of the page, so a move of 100 shows as 25
    // between the two tops.
    EXPECT_NEAR(loteCom - semBloco.pages()[0].item("qrlLote")->rect.top(), 100 * 0.25, 0.01);
    EXPECT_EQ(semBloco.pages()[0].item("lbCliente_Entrega"), nullptr);

    // Another customer's sheet: no delivery party, no technical sheet, certificate "Usina" only with one.
    irPara(*w, 18); // no sales order: processor 11, no representative
    TrptPR_Expedicao_Detalhado semPedido;
    // Order 18 has no sales order, so the customer data come from its processor, Zincagem (11),
    // and the sales fields stay empty. The remark of the expedition order itself, "Retorno", is
    // still printed.
    semPedido.Preencher(w->cdsPR_Expedicao);
    EXPECT_EQ(semPedido.Texto("lbRepresentante"), "");
    EXPECT_EQ(semPedido.Texto("lbRazao_Social"), "Zincagem Ltda");
    EXPECT_EQ(semPedido.Texto("lbPed_Venda"), "");
    EXPECT_EQ(semPedido.Texto("lbObs_Expedicao"), "Retorno");
    EXPECT_EQ(semPedido.Texto("lbObs_Pedido"), "");
    // Only ACME has a technical sheet in the fixture. Without one these fields must stay blank: a
    // "Não" or "Usina" here would state something nobody recorded.
    for (const char *campo : {"lbTipo_Descarga", "lbHorario_Entrega", "lbPeso_Maximo_Fardo", "lbPermite_Carreta", "lbTipo_Certificado",
                              "lbObservacao_FT"})
        EXPECT_EQ(semPedido.Texto(campo), "") << campo;
    // The update has no condition because the fixture holds a single technical sheet, that of
    // ACME.
    session.server.exec("UPDATE VD_Ficha_Tecnica_Cliente SET Tipo_Certificado_FT = 'U', Permite_Entrada_de_Carreta_FT = 'N'");
    irPara(*w, 15); // ACME's own address: the block hidden
    TrptPR_Expedicao_Detalhado proprio;
    proprio.Preencher(w->cdsPR_Expedicao);
    // Sales order 125 names ACME as its own delivery party, 8 and 8, so Preencher hides the block
    // by itself.
    EXPECT_FALSE(proprio.Bloco_Entrega_Visivel());
    EXPECT_EQ(proprio.Texto("lbTipo_Certificado"), "Usina");
    EXPECT_EQ(proprio.Texto("lbPermite_Carreta"), "Não");
}

TEST_F(Pendentes, ListAndGroupedPrints_TotalsAndSpreadsheets)
{
    auto w = abrirNormal();
    // Printing walks through the whole list, so a row in the middle is made current first: staying
    // on 12 could pass by chance if the walk ended at the top.
    irPara(*w, 15);
    TrptPR_Expedicao lista(w->cdsPR_Expedicao);
    lista.Nome_Empresa = QStringLiteral("Vandrelux Aços");
    const vx::report::PageModel paginas = lista.Paginas();
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("ID_Expedicao")->asInteger(), 15) << "the list's row stays current";
    ASSERT_EQ(paginas.pages().size(), 1u);
    EXPECT_EQ(paginas.pages()[0].text("lbNome_Empresa"), "Vandrelux Aços");
    QStringList pv;
    for (const vx::report::PageItem *i : paginas.pages()[0].find("qrdbPedido_Item"))
        pv << i->text;
    EXPECT_EQ(pv, QStringList({"000123/02", "000125/01", "000123/03", "000124/01", ""}));
    // Sum of the five listed orders, 1.5 + 2 + 1 + 1 + 3.
    EXPECT_EQ(paginas.pages()[0].text("qrsTotal_Quantidade_Liberada"), "8,500");

    QTemporaryDir pasta;
    // The returned count covers the five orders, not the heading. The heading takes row 1, so
    // order 12 lands in row 2 and order 18 in row 6, whose quantity 3 must be a number and not
    // text.
    EXPECT_EQ(vx::report::writeSpreadsheet(paginas, pasta.filePath("lista.xlsx")), 5);
    const XlsxReadSheet planilha = XlsxReader(pasta.filePath("lista.xlsx")).sheet(1);
    EXPECT_EQ(planilha.text("B2"), "A000012 - CHAPA LOTE 12");
    EXPECT_EQ(planilha.cell("C6").number(), 3.0);

    // The grouped print: statuses 1 and 4, orders in loadings too; no sales order is type 2.
    TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados agrupado;
    // The grouped report fills its own data set, independent of the window's list, which is why it
    // also holds orders that the list above leaves out.
    vx::ClientDataSet &g = agrupado.cdsPR_Expedicao_Pendentes_Materiais_Prontos_Agrupados;
    // One row per customer and distribution type: ACME appears twice, since sales order 123 is of
    // type 2 and 125 of type 1. The cancelled order 23, with quantity 9, is in no group, and
    // Zincagem has no representative because it has no sales order.
    EXPECT_EQ(coluna(g, "Nome_Fantasia"), QStringList({"ACME", "ACME", "Beta", "Zincagem"}));
    EXPECT_EQ(coluna(g, "Descricao_Tipo_Distribuicao"), QStringList({"Entrega", "Retira", "Retira", "Entrega"}));
    EXPECT_EQ(coluna(g, "Nome_Representante"), QStringList({"Rep Quatro", "Rep Quatro", "Rep Quatro", ""}));
    const vx::report::PageModel grupos = agrupado.Paginas();
    // 1,5 + 1 (delivery 123) | 2 + 1 + 0 + 1 (125: ready, waiting, none, in a loading) | 1 | 3
    EXPECT_EQ(grupos.pages()[0].text("qrsTotal_Quantidade_Liberada"), "10,500");
    EXPECT_EQ(vx::report::writeSpreadsheet(grupos, pasta.filePath("grupos.xlsx")), 4);
    const XlsxReadSheet resumo = XlsxReader(pasta.filePath("grupos.xlsx")).sheet(1);
    EXPECT_EQ(resumo.text("C1"), "Grupo de Representantes");
    // Below the heading, row 2 is ACME with "Entrega", 1.5 + 1, and row 3 is ACME with "Retira", 2
    // + 1 + 0 + 1.
    EXPECT_EQ(resumo.cell("E3").number(), 4.0);
    EXPECT_EQ(resumo.cell("E2").number(), 2.5);
}

TEST_F(Pendentes, StatusRegister_CodeTypedOnInsert_KeptOnEdit)
{
    session.server.grant({"PR_Status_Expedicao"}, {});
    Modals modals;
    // Opening the register blocks until it is closed, so the whole dialogue runs inside this
    // handler, which has to be registered before the window is opened.
    modals.expect<TfrmPR_Status_Expedicao>("TfrmPR_Status_Expedicao", [](TfrmPR_Status_Expedicao &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Status de Expedição");
        click(&w, "btnIncluir");
        EXPECT_TRUE(w.Controle("ID_Status_Expedicao")->isEnabled());
        // The user types the code; it is not generated. Code 2 is free in the fixture, which holds
        // 1, 3 and 4.
        typeText(&w, "dbedtID_Status_Expedicao", "2");
        typeText(&w, "dbedtDescr_Status_Expedicao", "Expedida");
        click(&w, "btnconfirmar");
        click(&w, "btnAlterar");
        // The code is the key by which expedition orders refer to their status, so once stored it
        // cannot be typed over.
        EXPECT_FALSE(w.Controle("ID_Status_Expedicao")->isEnabled());
        // The edit is cancelled before the window is closed, so no change is left pending on the
        // record just saved.
        click(&w, "btnCancelar");
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Status_Expedicao"), nullptr);
    modals.verify();
    EXPECT_EQ(servidor("SELECT Descr_Status_Expedicao FROM PR_Status_Expedicao WHERE ID_Status_Expedicao = 2"), "Expedida");
}
