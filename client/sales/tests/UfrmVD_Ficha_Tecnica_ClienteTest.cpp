// The customer technical sheet: the filter from the menu (cancelled, again, by name), a
// customer without a sheet and its insert defaults, the customer choice, the one sheet per
// customer over all companies, behaviours 151 and 158 on the screen and on the server, the
// pages and "Sair" while editing, and the product list's double-click.

#include "client/sales/UfrmVD_Ficha_Tecnica_Cliente.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace vx::test;

namespace {

// Each customer has one role. 20 and 21 have sheets in company 1 and names starting with A; 22
// also starts with A, but its sheet is in company 2; 23 has a sheet in company 1 under another
// letter. 15 has no sheet at all, yet already owns a product row, so the product list has
// something to show once its sheet is saved. Changing a row here can empty a test of its meaning
// without making it fail.
const QString kFTCFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55), (2, 55);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF) VALUES
  (15, 1, 'KAPPA ESTAMPARIA LTDA', 'KAPPA', '11802002000110'),
  (20, 1, 'ALFA METAIS LTDA', 'ALFA', '11222333000181'),
  (21, 1, 'ATLAS FORJADOS SA', 'ATLAS', '22333444000150'),
  (22, 2, 'AURORA TUBOS LTDA', 'AURORA', '33444555000120'),
  (23, 1, 'BRAVO PERFIS LTDA', 'BRAVO', '44555666000190');
INSERT INTO PG_Tipo_Descarga (ID_Tipo_Descarga, ID_Empresa, Descricao_Tipo_Descarga) VALUES (1, 1, 'Ponte Rolante'), (2, 1, 'Empilhadeira');
INSERT INTO PG_Horario_Entrega (ID_Horario_Entrega, ID_Empresa, Descricao_Horario_Entrega) VALUES (1, 1, 'Manhã');
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, ID_Tipo_Descarga, Tipo_Certificado_FT, Permite_Entrada_de_Carreta_FT,
  Exigir_Ordem_Corte_Mat_Terceiros, Numero_Lote_Fornecedor_EtiqFinal) VALUES
  (1, 20, 1, 'U', 'N', 'N', 'N'), (1, 21, 2, 'V', 'S', 'S', 'N'), (2, 22, 1, 'V', 'S', 'N', 'N'), (1, 23, 1, 'V', 'S', 'N', 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (100, 1, 'TIRA 1,50 X 1200');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
  ID_Status_FT_ClienteProduto) VALUES (1, 20, 100, 'A-100', 'TIRA DA ALFA', 4), (1, 15, 100, 'K-OUTRA', 'EMPRESA 1', 4);
)");

// The select has no company condition on purpose: by name it matches 20, 21 and 22, so 22 can only
// disappear if the window adds its own restriction by company.
const QString kFTCFiltroNomeA = QStringLiteral("Select T.ID_Terceiro From PG_Terceiro T Where T.Razao_Social like 'A%'");

class FichaCliente : public RegistroTeste {
protected:
    // Only the screen itself is granted, without behaviours, so every test starts with 151 and 158
    // missing.
    FichaCliente() : RegistroTeste(kFTCFixture) { session.server.grant({"VD_Ficha_Tecnica_Cliente"}); }
    // Catches a window that was expected but never opened in tests that end without their own
    // verify. The member is still alive here, because members are destroyed after this body runs.
    ~FichaCliente() override { modals.verify(); }

    // The filter of third parties answered with the select (empty: closed without filtering).
    void responderFiltro(const QString &sentenca)
    {
        // The lambda runs after this method has returned, so it must copy the select; a captured
        // reference would dangle.
        modals.expect("TfrmProcura_Terceiro", [=](QWidget &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"Retornar_Somente_Campo_ID_Terceiro"}),
                      QStringList({"Retornar_Somente_Campo_ID_Terceiro=true"}));
            j.setProperty("Sentenca_SQL", sentenca);
            // The window is accepted even for a cancelled filter: the empty Sentenca_SQL alone
            // carries the cancellation.
            accept(j);
        });
    }

    std::unique_ptr<TfrmVD_Ficha_Tecnica_Cliente> abrirFicha(int terceiro)
    {
        auto w = std::make_unique<TfrmVD_Ficha_Tecnica_Cliente>(&session.main());
        // The customer is set before the window is shown, so the opening already knows it. No
        // filter window is expected on this route.
        w->setProperty("ID_Terceiro", terceiro);
        showWindow(w.get());
        return w;
    }

    static bool paginaProdutosVisivel(TfrmVD_Ficha_Tecnica_Cliente &w)
    {
        // A hidden page keeps its index in QTabWidget, so indexOf still finds it and only the
        // visibility has to be asked.
        return w.pcPadrao->isTabVisible(w.pcPadrao->indexOf(w.tbsFicha_Tecnica_Produtos));
    }

    JanelaSubstituta filtro{QStringLiteral("TfrmProcura_Terceiro")};
    JanelaSubstituta procura{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    JanelaSubstituta ficha{QStringLiteral("TfrmVD_Ficha_Tec_Cliente_Produto")};
    Modals modals;
};

} // namespace

// Opens the sheet without a customer, first with the filter cancelled and then through the filter
// button, and checks that the header fields and product list follow the dataset's cursor.
TEST_F(FichaCliente, DoMenu_FiltroCanceladoListaVazia_FiltrarDeNovo_PorNomeSoAsFichasDaEmpresa)
{
    // Queued before the window exists, because the filter opens while the window is being shown.
    responderFiltro(QString());
    auto w = std::make_unique<TfrmVD_Ficha_Tecnica_Cliente>(&session.main());
    w->setProperty("Flag_Filtro_Visivel", true);
    showWindow(w.get());
    // Verified at once, so that it is the opening, and not the later button click, that has to use
    // up this expectation.
    modals.verify();
    EXPECT_TRUE(w->cdsVD_Ficha_Tecnica_Cliente.isEmpty());
    EXPECT_EQ(w->windowTitle(), "Ficha Técnica do Cliente");
    EXPECT_FALSE(w->pcPadrao->isTabVisible(w->pcPadrao->indexOf(w->tbsTabela)));
    EXPECT_EQ(w->pcPadrao->tabText(w->pcPadrao->indexOf(w->tbsFormulario)), "Ficha de Entrega do Cliente");

    responderFiltro(kFTCFiltroNomeA);
    click(w->btnFiltrar);
    modals.verify();
    // The filter's select has no ORDER BY, so the rows are sorted before their order is compared.
    vx::DBGrid::sortByField(w->cdsVD_Ficha_Tecnica_Cliente.fieldByName(QStringLiteral("ID_Terceiro")));
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tecnica_Cliente, "ID_Terceiro"), QStringList({"20", "21"})) << "22 is of company 2, 23 not an A";
    w->cdsVD_Ficha_Tecnica_Cliente.first();
    EXPECT_EQ(w->ID_Terceiro, 20);
    EXPECT_EQ(w->edtCliente->text(), "ALFA METAIS LTDA");
    EXPECT_EQ(w->edtNome_Fantasia->text(), "ALFA");
    EXPECT_EQ(w->edtCNPJ_CPF->text(), "11222333000181");
    EXPECT_EQ(w->dbcbTipo_Certificado_FT->currentText(), "Usina");
    EXPECT_EQ(w->dbcbPermite_Entrada_de_Carreta_FT->currentText(), "Não");
    EXPECT_EQ(coluna(w->cdsFicha_Tecnica_Produtos, "Descricao_Produto"), QStringList({"TIRA 1,50 X 1200"}));
    // Moving from 20, which has a product, to 21, which has none, shows that the product list is
    // replaced on each move and keeps no rows of the previous customer.
    w->cdsVD_Ficha_Tecnica_Cliente.next();
    EXPECT_EQ(w->ID_Terceiro, 21);
    EXPECT_EQ(w->edtCliente->text(), "ATLAS FORJADOS SA");
    EXPECT_TRUE(w->cdsFicha_Tecnica_Produtos.isEmpty());
}

// Follows one insert from its defaults through a refused customer to a successful save, all in the
// same pending record.
TEST_F(FichaCliente, SemFicha_IncluirPadroes_EscolhaDoCliente_SegundaFichaRecusada_SalvaComN)
{
    auto w = abrirFicha(15);
    EXPECT_TRUE(w->cdsVD_Ficha_Tecnica_Cliente.isEmpty());
    // The customer was given, yet the name stays blank: it follows the sheet's row, and there is
    // none until btnIncluir creates it.
    EXPECT_TRUE(w->edtCliente->text().isEmpty());
    EXPECT_FALSE(w->btnBuscar_Terceiro->isEnabled());
    EXPECT_TRUE(w->btnSair->isEnabled());
    EXPECT_TRUE(paginaProdutosVisivel(*w));

    click(w->btnIncluir);
    auto &ds = w->cdsVD_Ficha_Tecnica_Cliente;
    const auto valor = [&](const char *c) { return ds.fieldByName(QString::fromLatin1(c))->asString(); };
    EXPECT_EQ(valor("ID_Terceiro"), "15");
    EXPECT_EQ(valor("ID_Empresa"), "1");
    EXPECT_EQ(valor("Tipo_Certificado_FT"), "V");
    EXPECT_EQ(valor("Permite_Entrada_de_Carreta_FT"), "S");
    EXPECT_EQ(valor("Exigir_Ordem_Corte_Mat_Terceiros"), "N");
    EXPECT_EQ(valor("Numero_Lote_Fornecedor_EtiqFinal"), "N");
    EXPECT_EQ(w->dbcbTipo_Certificado_FT->currentText(), "Vandrelux");
    EXPECT_FALSE(paginaProdutosVisivel(*w));
    EXPECT_FALSE(w->btnSair->isEnabled());
    EXPECT_TRUE(w->btnBuscar_Terceiro->isEnabled());

    // Customer 22 has its sheet in company 2: refused, nothing saved.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Tipo_Terceiro_Padrao"}), QStringList({"ID_Tipo_Terceiro_Padrao=1"}));
        EXPECT_EQ(j.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({1, 3}));
        j.setProperty("ID_Terceiro_Selecionado", 22);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("AURORA TUBOS LTDA"));
        accept(j);
    });
    click(w->btnBuscar_Terceiro);
    // The name comes back from the choice window, while the trade name is looked up separately;
    // that is why one is filled and the other blank for 22.
    EXPECT_EQ(w->edtCliente->text(), "AURORA TUBOS LTDA");
    EXPECT_TRUE(w->edtNome_Fantasia->text().isEmpty()) << "22 is not a third party of company 1";
    messages.expect(Information, "Ficha Técnica para este Cliente já cadastrada!");
    click(w->btnconfirmar);
    messages.verify();
    // The single row is the fixture's own sheet in company 2; a count of 2 would mean the refused
    // one had been stored.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Ficha_Tecnica_Cliente WHERE ID_Terceiro = 22"), "1");
    EXPECT_TRUE(w->Editando());

    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 15);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("KAPPA ESTAMPARIA LTDA"));
        accept(j);
    });
    // The insert is still open after the refusal, so choosing 15 replaces 22 in the same record.
    click(w->btnBuscar_Terceiro);
    EXPECT_EQ(w->edtNome_Fantasia->text(), "KAPPA");
    EXPECT_EQ(w->edtCNPJ_CPF->text(), "11802002000110");
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    // The four columns are joined in the order V, S, N, N. A NULL in one of them would make the
    // whole SQL result NULL, so an unsaved default also fails here.
    EXPECT_EQ(servidor("SELECT Tipo_Certificado_FT || Permite_Entrada_de_Carreta_FT || Exigir_Ordem_Corte_Mat_Terceiros"
                       " || Numero_Lote_Fornecedor_EtiqFinal FROM VD_Ficha_Tecnica_Cliente WHERE ID_Empresa = 1 AND ID_Terceiro = 15"),
              "VSNN")
        << "a new sheet's \"N\" needs neither behaviour";
    EXPECT_TRUE(paginaProdutosVisivel(*w));
    EXPECT_TRUE(w->btnSair->isEnabled());
    // This row was in the fixture before the sheet existed; it appears because the list is loaded
    // for the customer just saved.
    EXPECT_EQ(coluna(w->cdsFicha_Tecnica_Produtos, "Codigo_Material_Cliente"), QStringList({"K-OUTRA"}));
}

// Tries the same change without and then with the two behaviours, checking both the boxes and the
// server's answer.
TEST_F(FichaCliente, Comportamentos151e158_LiberamAsCaixas_EOServidorRecusaSemEles)
{
    auto w = abrirFicha(21);
    click(w->btnAlterar);
    EXPECT_TRUE(w->dblkpID_Tipo_Descarga->isEnabled());
    EXPECT_TRUE(w->dbcbTipo_Certificado_FT->isEnabled());
    EXPECT_FALSE(w->dbcbExigir_Ordem_Corte_Mat_Terceiros->isEnabled());
    EXPECT_FALSE(w->dbcbNumero_Lote_Fornecedor_EtiqFinal->isEnabled());
    EXPECT_FALSE(w->btnBuscar_Terceiro->isEnabled()) << "the customer is chosen only while inserting";
    EXPECT_FALSE(paginaProdutosVisivel(*w));
    // A change the screen does not offer is refused by the server; the sheet stays in edit.
    w->cdsVD_Ficha_Tecnica_Cliente.fieldByName(QStringLiteral("Exigir_Ordem_Corte_Mat_Terceiros"))->setAsString(QStringLiteral("N"));
    // Customer 21 has "S" in the fixture, so the "N" is a real change, written straight to the
    // dataset because the box is disabled. The same "N" passes on a new sheet.
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w->btnconfirmar);
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_FALSE(paginaProdutosVisivel(*w));
    EXPECT_FALSE(w->btnSair->isEnabled());
    // Cancelling drops the refused "N", so the next edit starts again from the stored "S".
    click(w->btnCancelar);
    EXPECT_TRUE(paginaProdutosVisivel(*w));
    EXPECT_TRUE(w->btnSair->isEnabled());
    EXPECT_FALSE(w->dblkpID_Tipo_Descarga->isEnabled());

    // Granted while the window is open: the next btnAlterar must already enable the boxes, without
    // reopening the sheet.
    session.server.grant({}, {151, 158});
    click(w->btnAlterar);
    EXPECT_TRUE(w->dbcbExigir_Ordem_Corte_Mat_Terceiros->isEnabled());
    EXPECT_TRUE(w->dbcbNumero_Lote_Fornecedor_EtiqFinal->isEnabled());
    w->cdsVD_Ficha_Tecnica_Cliente.fieldByName(QStringLiteral("Exigir_Ordem_Corte_Mat_Terceiros"))->setAsString(QStringLiteral("N"));
    w->cdsVD_Ficha_Tecnica_Cliente.fieldByName(QStringLiteral("Numero_Lote_Fornecedor_EtiqFinal"))->setAsString(QStringLiteral("S"));
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    // Both values are swapped in one save, from "S" and "N" to "N" and "S", so "NS" proves that
    // each was written.
    EXPECT_EQ(servidor("SELECT Exigir_Ordem_Corte_Mat_Terceiros || Numero_Lote_Fornecedor_EtiqFinal FROM VD_Ficha_Tecnica_Cliente"
                       " WHERE ID_Terceiro = 21"),
              "NS");
}

// Covers the double-click without a row, which opens a blank product sheet, and then on the row
// created there.
TEST_F(FichaCliente, DuploCliqueNaListaVazia_AbreFichaDoProdutoSemPosicao_ERecarrega)
{
    auto w = abrirFicha(21);
    // An assertion that stops the test, since the blank key expected below makes sense only for an
    // empty list.
    ASSERT_TRUE(w->cdsFicha_Tecnica_Produtos.isEmpty());
    w->pcPadrao->setCurrentWidget(w->tbsFicha_Tecnica_Produtos);
    modals.expect("TfrmVD_Ficha_Tec_Cliente_Produto", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Terceiro", "ID_Produto", "Codigo_do_Material_do_Cliente"}),
                  QStringList({"ID_Terceiro=21", "ID_Produto=0", "Codigo_do_Material_do_Cliente="}));
        // The row is inserted while the product window is open, so it can reach the list only if
        // the sheet reloads after that window closes.
        session.server.exec("INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente,"
                            " ID_Status_FT_ClienteProduto) VALUES (1, 21, 100, 'AT-1', 1);");
        accept(j);
    });
    // The invalid index stands for a double-click on no row, hence the product 0 and empty code
    // received above.
    doubleClick(w->dbgFicha_Tecnica_Produtos, QModelIndex());
    modals.verify();
    EXPECT_EQ(coluna(w->cdsFicha_Tecnica_Produtos, "Codigo_Material_Cliente"), QStringList({"AT-1"}));
    // The new window is the one the sheet opens again on its row.
    modals.expect("TfrmVD_Ficha_Tec_Cliente_Produto", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Produto", "Codigo_do_Material_do_Cliente"}),
                  QStringList({"ID_Produto=100", "Codigo_do_Material_do_Cliente=AT-1"}));
        accept(j);
    });
    // Now there is a current row, so its key is passed on: product 100 and AT-1. The fixture's
    // destructor checks that the window really opened.
    doubleClickCurrent(w->dbgFicha_Tecnica_Produtos);
}
