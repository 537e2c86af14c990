// The stock movement history: the view each set of inputs selects, the header and its fallback
// without movements, the balance-by-warehouse panel, the columns each behaviour shows, the
// source document a double click opens and the write-off by requisition.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Movimento.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1's own third party is 100; 200 is a customer. Lot A123 moved in warehouses 1 (own),
// 3 (the customer's) and 7; its length 2500 in warehouse 1; product 8 is kept without lots.
const QString kMovimentoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '11111111000191');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES
  (100, 1, 'Vandrelux Aços Planos Ltda', ' 11111111000191 '), (200, 1, 'Cliente Beta Ltda', '22222222000191');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria Prima'), (3, 'Estoque'), (7, 'Outros');
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (1, 'Entrada', 'ENTRADA'), (2, 'Saída', 'SAIDA');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (4, 1, 'BOBINA 1,50', 'TON'), (8, 1, 'PAPEL A4', 'UN');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES
  (1, 'A', 123, 4, 'BOBINA 1,50'), (1, 'A', 124, 4, 'BOBINA PARADA');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao, ID_Empresa) VALUES (1, 'RUA A', 1), (2, 'RUA B', 1);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote, Valor_Atual_Lote) VALUES
  (1, 'A', 123, 1, 100, 1, 2.5, 12500), (1, 'A', 123, 7, 100, NULL, 1.0, 5000), (1, 'A', 123, 3, 200, 2, 0.8, 0),
  (1, 'A', 124, 3, 100, 2, 0, 0);
INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro, ID_Tipo_Movimento,
                               ID_Tipo_Documento, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, Valor_Movto_Lote) VALUES
  (1, 'A', 123, '2024-05-06 10:00:00', 1, 100, 2, 1, '1', 77, -0.5, -2500),
  (1, 'A', 123, '2024-05-02 08:00:00', 1, 100, 1, 2, NULL, 55, 3.0, 15000),
  (1, 'A', 123, '2024-05-07 09:00:00', 1, 100, 2, 5, NULL, 9, 0, 0),
  (1, 'A', 123, '2024-05-08 09:00:00', 3, 200, 1, 3, NULL, 31, 0.8, 4000),
  (1, 'A', 123, '2024-05-09 09:00:00', 7, 100, 1, 7, NULL, 1234567, 1.0, 5000);
INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento,
                                 Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr, Valor_Atual_Lote_Compr) VALUES
  (1, 'A', 123, 1, 100, 2500, 1.2, 'KG', 6000);
INSERT INTO CE_Movimento_Lote_Compr (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento, ID_Tipo_Movimento,
                                     ID_Tipo_Documento, Numero_Doc_Lote_Compr, Data_Movimento_Lote_Compr, Qtde_Movimento_Lote_Compr,
                                     Valor_Movimento_Lote_Compr) VALUES
  (1, 'A', 123, 1, 100, 2500, 1, 3, 31, '2024-05-03 08:00:00', 1.2, 6000),
  (1, 'A', 123, 1, 100, 3000, 1, 3, 32, '2024-05-03 08:00:00', 9.9, 1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana Souza', 'ana');
INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Localizacao, Saldo_Atual_Produto, Valor_Atual_Produto)
  VALUES (1, 1, 100, 8, 1, 40, 1000);
INSERT INTO CE_Movimento_Produto (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Tipo_Movimento, ID_Tipo_Documento,
                                  Serie_Doc_Movto_Produto, Numero_Doc_Movto_Produto, Data_Movimento_Produto, Qtde_Movimento_Produto,
                                  Valor_Movimento_Produto, Historico_Movto_Produto, ID_Resp_Req_Consumo) VALUES
  (1, 1, 100, 8, 1, 1, '1', 40, '2024-05-03 10:00:00', 50, 1250, NULL, NULL),
  (1, 1, 100, 8, 2, 6, NULL, 41, '2024-05-13 09:00:00', -10, -250, 'Consumo do escritório', 2);
INSERT INTO SnapShot_CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Qualid_Material, Incl_SS_CE_Lote) VALUES (1, 'A', 123, 5, '2024-05-02');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES
  (3, 1, 'Série 1', '2024-01-01'), (4, 1, 'Série 2', '2024-05-07');
)");

// The behaviours given to the user are part of the SQL that fills the database, so they are there
// before a window is built. A derived class changes them by passing another list to the
// constructor.
class Movimento : public RegistroTeste {
protected:
    explicit Movimento(std::initializer_list<int> ids = {12, 34, 112}) : RegistroTeste(kMovimentoFixture + Comportamentos_Usuario(ids))
    {
        session.server.grant({"CE"});
    }

    // The window shown and activated, as its opener leaves it.
    std::unique_ptr<TfrmCE_Movimento> janela(const std::function<void(TfrmCE_Movimento &)> &campos)
    {
        // The inputs are set before the window is shown, because showing it is what makes it read
        // them. ID_Empresa comes before the callback, so a test can still replace it there.
        auto w = std::make_unique<TfrmCE_Movimento>(&session.main());
        w->ID_Empresa = 1;
        campos(*w);
        showWindow(w.get());
        activate(w.get());
        return w;
    }

    // Lot A<lote> in one warehouse and owner (of one length when given).
    std::unique_ptr<TfrmCE_Movimento> loteNoLugar(int almoxarifado, int terceiro, qint64 lote, double comprimento = 0)
    {
        // Capturing by reference is fine because janela runs the callback before it returns.
        // Rastreamento_Solicitado is left alone, so a lot without a length gives the Lote view and
        // one with a length gives Comprimento.
        return janela([&](TfrmCE_Movimento &m) {
            m.ID_Almoxarifado = almoxarifado;
            m.ID_Terceiro = terceiro;
            m.Serie_Lote = QStringLiteral("A");
            m.ID_Lote = lote;
            m.Lote_Comprimento = comprimento;
        });
    }

    static QString texto(QWidget *w, const char *nome) { return find<QLineEdit>(w, nome)->text(); }
    // False covers two cases, a column that is hidden and one that the grid doesn't have. A
    // misspelt field name therefore also gives false, so check the spelling when expecting a
    // column to be hidden.
    static bool colunaVisivel(TfrmCE_Movimento &w, const char *campo)
    {
        for (const vx::DBGridColumn &c : w.dbgrMovimento->columns())
            if (c.fieldName == QLatin1String(campo))
                return c.visible;
        return false;
    }
};

// The empty list replaces the default 12, 34 and 112, so the same fixture data is seen by a user
// without those behaviours.
class MovimentoSemComportamentos : public Movimento {
protected:
    MovimentoSemComportamentos() : Movimento({}) {}
};

// The window is built without a parent and never shown: the view is worked out from the three
// fields set here, so no dataset has to be open to ask for it.
TfrmCE_Movimento::Visao visao(int lote, double comprimento, bool rastreamento)
{
    TfrmCE_Movimento w;
    w.ID_Lote = lote;
    w.Lote_Comprimento = comprimento;
    w.Rastreamento_Solicitado = rastreamento;
    return w.Visao_Atual();
}

} // namespace

// ---- The view ----

TEST_F(Movimento, Visao_EscolhidaNaOrdem)
{
    using V = TfrmCE_Movimento::Visao;
    struct Caso { int lote; double comprimento; bool rastreamento; V esperada; };
    // The rows show the precedence. Tracing wins over a length, but only with a lot: lot 0 with
    // tracing requested still gives Produto. Without tracing, a length gives Comprimento even when
    // the lot is 0, and a lot alone gives Lote.
    const Caso casos[] = {
        {0, 0, false, V::Produto},  {0, 0, true, V::Produto},       {123, 0, true, V::Rastreamento},
        {123, 2500, true, V::Rastreamento}, {123, 2500, false, V::Comprimento}, {0, 2500, false, V::Comprimento},
        {123, 0, false, V::Lote},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(visao(c.lote, c.comprimento, c.rastreamento), c.esperada) << c.lote << " " << c.comprimento << " " << c.rastreamento;
}

TEST_F(Movimento, LoteNumLugar_PropriosComPainelEUnidade)
{
    auto w = loteNoLugar(1, 100, 123);
    EXPECT_EQ(w->windowTitle(), "Movimentação de Estoque");
    // The fixture inserts 77 before 55, so the order proves the sort by date. Numbers are padded
    // to six digits, and the series goes in front when there is one: series 1 and number 77 give
    // 1-000077, while 55 has no series and gives 000055.
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Numero_Doc"), QStringList({"000055", "1-000077", "000009"})) << "by date, this place only";
    EXPECT_EQ(w->lblDescricao->text(), "Lote");
    EXPECT_EQ(texto(w.get(), "edtDescricao"), "A000123 - BOBINA 1,50");
    EXPECT_EQ(texto(w.get(), "edtAlmoxarifado"), "Matéria Prima");
    // This is the balance of warehouse 1 and owner 100 only; the lot's other balances, 1.0 in
    // warehouse 7 and 0.8 in warehouse 3, are not added to it.
    EXPECT_EQ(texto(w.get(), "edtSaldo_Atual"), "2,500");
    EXPECT_EQ(w->lblUnidade->text(), "TON");
    EXPECT_EQ(w->dblkpLocalizacao->displayValue(), "RUA A");
    // The fixture stores the CNPJ of third party 100 with a blank on each side, and the window
    // must still take it for the company's own.
    EXPECT_FALSE(w->edtTerceiro->isVisibleTo(w.get())) << "the company's own material";
    EXPECT_FALSE(w->edtComprimento->isVisibleTo(w.get()));
    EXPECT_FALSE(colunaVisivel(*w, "Nome_Almoxarifado"));
    EXPECT_FALSE(colunaVisivel(*w, "Razao_Social"));
    EXPECT_FALSE(colunaVisivel(*w, "Historico_Movto_Produto"));
    EXPECT_EQ(w->dbgrMovimento->contextMenuPolicy(), Qt::NoContextMenu);
    // Warehouses 1 and 7: only 1 has a place on the panel.
    EXPECT_TRUE(w->pnlSaldos_Almoxarifados->isVisibleTo(w.get()));
    EXPECT_EQ(w->lblSaldos_Almoxarifados.at(1)->text(), "2,500");
    // The panel isn't limited to the owner the window was opened for: the 0.8 in warehouse 3
    // belongs to third party 200, while this window shows owner 100. Warehouse 2 has no balance
    // row at all and shows 0,000.
    EXPECT_EQ(w->lblSaldos_Almoxarifados.at(3)->text(), "0,800");
    EXPECT_EQ(w->lblSaldos_Almoxarifados.at(2)->text(), "0,000");
    EXPECT_EQ(w->lblSaldos_Almoxarifados.count(7), 0u);
    EXPECT_EQ(find<QLabel>(w.get(), "lblSaldo_Almoxarifado_1")->text(), "2,500");
    // The grid: unit value with behaviour 34, empty for a quantity of 0; cream every other row.
    EXPECT_TRUE(colunaVisivel(*w, "Valor_Atual"));
    // The unit value is the movement's value divided by its quantity: 15000 / 3.0 = 5000. The
    // third row has a quantity of 0, so the cell is left empty and nothing is divided.
    EXPECT_EQ(w->dbgrMovimento->textAt(0, "Valor_Atual"), "5.000,00");
    EXPECT_EQ(w->dbgrMovimento->textAt(2, "Valor_Atual"), "");
    EXPECT_EQ(w->dbgrMovimento->textAt(0, "Data_Movimento"), "02/05/2024");
    EXPECT_EQ(w->dbgrMovimento->textAt(1, "Qtde_Movimento"), "-0,500");
    // cellStyle may return no style at all, so value_or supplies a default one whose background is
    // an invalid colour. Row 0 must have no background of its own, and row 1 the cream one.
    EXPECT_FALSE(w->dbgrMovimento->cellStyle(0, 0).value_or(vx::DBGridCellStyle{}).background.isValid());
    EXPECT_EQ(w->dbgrMovimento->cellStyle(1, 0).value_or(vx::DBGridCellStyle{}).background, QColor(255, 251, 240));
    EXPECT_TRUE(w->dbgrMovimento->multiSelect());
}

TEST_F(Movimento, OutroProprietario_MostraOTerceiro)
{
    // Third party 200 isn't the company itself, so its name has to be shown. Only document 31 was
    // moved in warehouse 3 for this owner.
    auto w = loteNoLugar(3, 200, 123);
    EXPECT_TRUE(w->edtTerceiro->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblTerceiro->isVisibleTo(w.get()));
    EXPECT_EQ(texto(w.get(), "edtTerceiro"), "Cliente Beta Ltda");
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Num_Doc_Movto"), QStringList({"31"}));
}

TEST_F(Movimento, Rastreamento_TodosOsLugaresEmLayoutLargo)
{
    auto w = janela([](TfrmCE_Movimento &m) {
        m.Serie_Lote = "A";
        m.ID_Lote = 123;
        m.Rastreamento_Solicitado = true;
    });
    // Warehouse name, owner's name, date.
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Nome_Almoxarifado"), QStringList({"Estoque", "Matéria Prima", "Matéria Prima", "Matéria Prima", "Outros"}));
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Numero_Doc"), QStringList({"000031", "000055", "1-000077", "000009", "1234567"}))
        << "a seven-digit document number is shown whole";
    EXPECT_TRUE(colunaVisivel(*w, "Nome_Almoxarifado"));
    EXPECT_TRUE(colunaVisivel(*w, "Razao_Social"));
    // Tracing covers several warehouses and owners at once, so the header fields that describe a
    // single place are hidden.
    EXPECT_FALSE(w->edtSaldo_Atual->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblSaldo_Atual->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblUnidade->isVisibleTo(w.get()));
    EXPECT_FALSE(w->edtAlmoxarifado->isVisibleTo(w.get()));
    EXPECT_FALSE(w->edtTerceiro->isVisibleTo(w.get()));
    // The wide layout: 720 x 395, wider where the fields' values need it.
    EXPECT_GE(w->width(), 720);
    EXPECT_EQ(w->height(), 395);
    EXPECT_EQ(w->dbgrMovimento->font().family(), "Times New Roman");
}

TEST_F(Movimento, Comprimento_MostraMilimetrosSemPainel)
{
    // The fixture has a second movement, document 32, for the same lot and place but with length
    // 3000; it must not be listed.
    auto w = loteNoLugar(1, 100, 123, 2500);
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Num_Doc_Movto"), QStringList({"31"})) << "that length only";
    EXPECT_TRUE(w->edtComprimento->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblMilimetros->isVisibleTo(w.get()));
    EXPECT_EQ(w->lblComprimento->text(), "Comprimento:");
    EXPECT_EQ(texto(w.get(), "edtComprimento"), "2500");
    // Unit and balance come from the row of this length, 1.2 KG, and not from the lot, whose
    // product is measured in TON and whose balance here is 2.5.
    EXPECT_EQ(w->lblUnidade->text(), "KG");
    EXPECT_EQ(texto(w.get(), "edtSaldo_Atual"), "1,200");
    EXPECT_FALSE(w->pnlSaldos_Almoxarifados->isVisibleTo(w.get()));
}

TEST_F(Movimento, Produto_ColunasDeRequisicaoEMenuDeContexto)
{
    // No lot and no length are set, which selects the Produto view. Product 8 then has two
    // movements, +50 and -10, which agree with its balance of 40.
    auto w = janela([](TfrmCE_Movimento &m) {
        m.ID_Almoxarifado = 1;
        m.ID_Terceiro = 100;
        m.ID_Produto = 8;
    });
    EXPECT_EQ(w->lblDescricao->text(), "Produto");
    EXPECT_EQ(texto(w.get(), "edtDescricao"), "PAPEL A4");
    EXPECT_EQ(texto(w.get(), "edtSaldo_Atual"), "40,000");
    EXPECT_EQ(w->lblUnidade->text(), "UN");
    // Document 40 has no responsible user and document 41 has user 2. The first must still come
    // back with an empty name, so a query that requires a matching user would lose it.
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Descricao_Entidade"), QStringList({"", "Ana Souza"})) << "a movement without a responsible user is listed";
    EXPECT_EQ(coluna(w->cdsCE_Movimento, "Historico_Movto_Produto"), QStringList({"", "Consumo do escritório"}));
    EXPECT_TRUE(colunaVisivel(*w, "Historico_Movto_Produto"));
    EXPECT_TRUE(colunaVisivel(*w, "Descricao_Entidade"));
    EXPECT_EQ(w->dbgrMovimento->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(w->dbgrMovimento->actions().contains(w->InserirMovtodeBaixaporRequisicao1));
    EXPECT_EQ(w->InserirMovtodeBaixaporRequisicao1->text(), "Inserir Movto de Baixa por Requisição");

    // The write-off opens with the product, warehouse and owner, then the list is read again.
    JanelaSubstituta baixa("TfrmInserir_Movto_Materiais_Improdutivos");
    Modals modals;
    modals.expect("TfrmInserir_Movto_Materiais_Improdutivos", [&](QWidget &j) {
        EXPECT_EQ(j.property("ID_Produto").toInt(), 8);
        EXPECT_EQ(j.property("ID_Almoxarifado").toInt(), 1);
        EXPECT_EQ(j.property("ID_Terceiro").toInt(), 100);
        // The row is inserted while the write-off window is open, after the list was first read
        // with two movements. Finding three afterwards proves that the list was read again once
        // that window closed.
        session.server.exec("INSERT INTO CE_Movimento_Produto (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Tipo_Movimento, "
                            "Data_Movimento_Produto, Qtde_Movimento_Produto) VALUES (1, 1, 100, 8, 2, '2024-06-01', -1);");
    });
    w->InserirMovtodeBaixaporRequisicao1->trigger();
    modals.verify();
    EXPECT_EQ(w->cdsCE_Movimento.recordCount(), 3);
}

TEST_F(MovimentoSemComportamentos, SemComportamentos_SemValorUnitarioNemMenu)
{
    auto w = janela([](TfrmCE_Movimento &m) {
        m.ID_Almoxarifado = 1;
        m.ID_Terceiro = 100;
        m.ID_Produto = 8;
    });
    EXPECT_FALSE(colunaVisivel(*w, "Valor_Atual"));
    EXPECT_FALSE(colunaVisivel(*w, "Historico_Movto_Produto"));
    EXPECT_EQ(w->dbgrMovimento->contextMenuPolicy(), Qt::NoContextMenu);
    // The action isn't merely disabled: without the behaviours it isn't attached to the grid.
    EXPECT_TRUE(w->dbgrMovimento->actions().isEmpty());
}

TEST_F(Movimento, SemMovimentos_DescricaoELocalizacaoDoLote)
{
    // Lot 124 has a balance row in warehouse 3 with a balance of 0, but no movements. The header
    // then falls back to the lot's own data: the description appears without the code in front,
    // warehouse and unit stay empty, and the location is shown in a plain edit instead of the
    // lookup.
    auto w = loteNoLugar(3, 100, 124);
    EXPECT_TRUE(w->cdsCE_Movimento.isEmpty());
    EXPECT_EQ(texto(w.get(), "edtDescricao"), "BOBINA PARADA");
    EXPECT_EQ(texto(w.get(), "edtSaldo_Atual"), "0,000");
    EXPECT_EQ(texto(w.get(), "edtAlmoxarifado"), "");
    EXPECT_EQ(w->lblUnidade->text(), "");
    EXPECT_TRUE(w->edtLocalizacao->isVisibleTo(w.get()));
    EXPECT_FALSE(w->dblkpLocalizacao->isVisibleTo(w.get()));
    EXPECT_EQ(w->edtLocalizacao->text(), "RUA B");
}

// ---- Source documents ----

TEST_F(Movimento, DuploClique_AbreODocumentoPorTipoERecarrega)
{
    // Tracing puts all five movements of the lot in one list, so a single window can go through
    // each document type. The test calls Abrir_Documento_de_Origem directly; the double click
    // itself is made in the receipt test further down.
    auto w = janela([](TfrmCE_Movimento &m) {
        m.Serie_Lote = "A";
        m.ID_Lote = 123;
        m.Rastreamento_Solicitado = true;
    });
    // A null classe marks a row from which no window may open. For invoice 77, the fixture's
    // series 4 starts on 07/05, a day after the movement, so the expected ID_Serie is 3, which
    // started in January.
    struct Caso {
        int linha;
        const char *classe;
        std::vector<std::pair<const char *, QVariant>> propriedades;
    };
    // Rows: 31 (production order), 55 (receipt), 77 (invoice, series 2 in force on 06/05 is id 3), 9 (type 5), 1234567 (sales order).
    const Caso casos[] = {
        {0, "TfrmPR_Ordem_Producao", {{"ID_OP_a_Retornar", 31}}},
        {1, "TfrmCO_Recebimento", {{"ID_Numero_AR_a_Retornar", 55}}},
        {2, "TfrmFA_Nota_Fiscal", {{"ID_Empresa", 1}, {"ID_Serie", 3}, {"ID_Nota_Fiscal", 77}}},
        {3, nullptr, {}},
        {4, "TfrmVD_Pedido_Venda", {{"ID_Pedido_Venda_Inicial", 1234567}}},
    };
    // Menu item 126 is needed for the receipt on row 1 to open; the test after this one leaves it
    // out and expects no window. It is granted here after the movement window was opened and must
    // still take effect.
    session.server.exec("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu) VALUES (1, 1, 126);");
    int movimentos = 5;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        // The substitute window exists only for rows that open one, and is built anew in each
        // round. It is declared before modals, so it is destroyed after it.
        std::optional<JanelaSubstituta> documento;
        Modals modals;
        if (c.classe) {
            documento.emplace(QString::fromLatin1(c.classe));
            modals.expect(QString::fromLatin1(c.classe), [&](QWidget &j) {
                // Both sides are compared as strings, so an ID held as a 64-bit integer in one and
                // as an int in the other still matches.
                for (const auto &[nome, valor] : c.propriedades)
                    EXPECT_EQ(j.property(nome).toString(), valor.toString()) << nome;
            });
        }
        // The extra row is dated 2030 and lies in warehouse 7, Outros, the last name in the sort.
        // It therefore lands at the end of the list on each reload and leaves the positions in
        // casos unchanged.
        session.server.exec(QStringLiteral("INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, "
                                           "ID_Terceiro, ID_Tipo_Movimento, Qtde_Movto_Lote) VALUES (1, 'A', 123, '2030-01-01', 7, 100, 1, 1);"));
        // The list was read again in the previous round, so the cursor is set from the first
        // record each time and not moved on from where it was.
        w->cdsCE_Movimento.first();
        w->cdsCE_Movimento.moveBy(c.linha);
        w->Abrir_Documento_de_Origem();
        modals.verify();
        // The expected count grows by one per round, from 6 after the first to 10 after the fifth.
        // This includes row 3, where no window opens, so reading again doesn't depend on a
        // document having been shown.
        EXPECT_EQ(w->cdsCE_Movimento.recordCount(), ++movimentos) << "the movements are read again";
    }
}

TEST_F(Movimento, Recebimento_SemItemDeMenu126NaoAbre)
{
    auto w = loteNoLugar(1, 100, 123);
    // The receipt window is made available on purpose, so that its not opening comes from the
    // missing menu item and not from a window the registry doesn't know.
    JanelaSubstituta recebimento("TfrmCO_Recebimento");
    w->cdsCE_Movimento.first(); // the receipt, 55
    // This guards the test itself: if the order of the rows changed, the double click would hit
    // another document type and the check below would prove nothing about receipts.
    ASSERT_EQ(w->cdsCE_Movimento.fieldByName("ID_Tipo_Documento")->asInteger(), 2);
    doubleClick(w->dbgrMovimento, w->dbgrMovimento->model()->index(0, 2)); // no window is scripted: none may open
    EXPECT_EQ(w->cdsCE_Movimento.recordCount(), 3);
}

TEST_F(MovimentoSemComportamentos, SemComportamento12_NadaAbreMasRecarrega)
{
    auto w = loteNoLugar(1, 100, 123);
    JanelaSubstituta nota("TfrmFA_Nota_Fiscal");
    // The row is added after the window has read its three movements, and its date puts it last,
    // so the invoice stays second. Four records at the end show the reload even though the user
    // may not open the document.
    session.server.exec("INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro, "
                        "ID_Tipo_Movimento, Qtde_Movto_Lote) VALUES (1, 'A', 123, '2030-01-01', 1, 100, 1, 1);");
    w->cdsCE_Movimento.first();
    w->cdsCE_Movimento.next(); // the invoice, 77
    w->Abrir_Documento_de_Origem();
    EXPECT_EQ(w->cdsCE_Movimento.recordCount(), 4);
}

TEST_F(Movimento, DocumentoNaoDisponivel_AvisaPeloRegistro)
{
    auto w = loteNoLugar(1, 100, 123);
    // The invoice window stands for any document whose window is not installed.
    vx::WindowRegistry::instance().remove(QStringLiteral("TfrmFA_Nota_Fiscal"));
    w->cdsCE_Movimento.first();
    w->cdsCE_Movimento.next(); // the invoice
    // The message is expected before the call that raises it. This class keeps behaviour 12, so
    // opening gets as far as asking the registry, which no longer has the invoice window.
    messages.expect(Information, vx::WindowRegistry::notAvailableText());
    w->Abrir_Documento_de_Origem();
}

TEST_F(Movimento, AbertaPeloRegistro_LeAsPropriedades)
{
    Modals modals;
    // The expectation is registered first, because open shows the window and the callback runs
    // while it is up.
    modals.expect<TfrmCE_Movimento>("TfrmCE_Movimento", [](TfrmCE_Movimento &m) {
        activate(&m);
        EXPECT_EQ(m.Visao_Atual(), TfrmCE_Movimento::Visao::Rastreamento);
        EXPECT_EQ(m.cdsCE_Movimento.recordCount(), 5);
    });
    // The callback sets the inputs by property name. Qt doesn't stop on a name the class hasn't
    // declared, it merely stores a dynamic property, so a wrong name would show up only in the
    // view and the count checked above: Rastreamento and the lot's five movements.
    vx::WindowRegistry::instance().open("TfrmCE_Movimento", &session.main(), [](QWidget &w) {
        w.setProperty("ID_Empresa", 1);
        w.setProperty("Serie_Lote", "A");
        w.setProperty("ID_Lote", qint64(123));
        w.setProperty("Rastreamento_Solicitado", true);
    });
}

// ---- Rights ----

TEST_F(Movimento, MovimentosESnapshots_SomenteOServidorGrava)
{
    // Even a user granted every behaviour of the windows reads these tables only.
    const std::pair<const char *, const char *> tabelas[] = {
        {"CE_Movimento_Lote", "dspCE_Movimento_Lote"}, {"CE_Movimento_Produto", "dspCE_Movimento_Produto"},
        {"CE_Movimento_Lote_Compr", "dspCE_Movimento_Lote_Compr"}, {"CE_Produto_Saldo", "dspCE_Produto_Saldo"},
        {"SnapShot_CE_Lote", "dspSnapShot_CE_Lote"},
    };
    // Each table needs at least one row for company 1 in the fixture, since the test deletes the
    // first record it reads. When a table is added to the list, give it a row as well.
    for (const auto &[tabela, provider] : tabelas) {
        SCOPED_TRACE(tabela);
        vx::ClientDataSet ds(QStringLiteral("cdsTeste"));
        ds.bind(&session.server.connection(), QStringLiteral("SCE"), QString::fromLatin1(provider));
        ds.setCommandText(QStringLiteral("Select * From ") + QString::fromLatin1(tabela) + QStringLiteral(" Where ID_Empresa = 1"));
        ds.open();
        ds.first();
        // The deletion changes only the client's copy; nothing is sent until applyUpdates, and
        // that is where the refusal has to come from.
        ds.deleteRecord();
        // The text stays empty if applyUpdates raises nothing, so an accepted deletion fails the
        // comparison below as well as a wrong message would.
        QString recusa;
        try {
            ds.applyUpdates(0);
        } catch (const vx::ConnectionError &e) {
            recusa = e.message();
        }
        EXPECT_EQ(recusa, QStringLiteral("A tabela %1 não é alterada pelo cliente.").arg(QString::fromLatin1(tabela)));
    }
    // Counting on the server confirms that the refused deletion left the five lot movements of the
    // fixture in place.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Movimento_Lote"), "5");
}

// The demo tells one story: lot A001001 holds 12,450 TON of raw material in the balance tree,
// and its movement history lists the receipt that brought it, with the same balance.
TEST(Movimento_Demo, LotA001001_HistoryShowsItsReceiptAndTheTreesBalance)
{
    // This test builds its own session on the demo data and sets the window's fields directly,
    // without the helpers of the fixture class. The lot, with neither length nor tracing, selects
    // the Lote view for warehouse 1 and owner 3001.
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    TfrmCE_Movimento w(&session.main());
    w.ID_Empresa = 1;
    w.ID_Almoxarifado = 1;
    w.ID_Terceiro = 3001;
    w.Serie_Lote = QStringLiteral("A");
    w.ID_Lote = 1001;
    showWindow(&w);
    // An ASSERT is used here because the lines below read fields of the first record, which must
    // exist.
    ASSERT_EQ(w.cdsCE_Movimento.recordCount(), 1);
    w.cdsCE_Movimento.first();
    EXPECT_EQ(w.cdsCE_Movimento.fieldByName("Nome_Almoxarifado")->asString(), "Matéria-Prima");
    EXPECT_EQ(w.cdsCE_Movimento.fieldByName("Tipo_Movto")->asString(), "ENT COMPRA");
    // The quantity is compared as an exact decimal, so 12.45 isn't subject to binary rounding. The
    // header shows the same figure with three places, 12,450.
    EXPECT_EQ(w.cdsCE_Movimento.fieldByName("Qtde_Movimento")->asDecimal(), vx::Decimal::fromString(u"12.45"));
    EXPECT_EQ(find<QLineEdit>(&w, "edtSaldo_Atual")->text(), "12,450");
}
