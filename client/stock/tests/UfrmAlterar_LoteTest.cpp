// The lot change: the lot loaded with its lookups, the description rebuilt as the user types
// and after a product change, the tolerance and dimension checks, the exact command sent and
// the server's refusal.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmAlterar_Lote.h"
#include "client/stock/Tolerancias_Lote.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Lot A000123 (product 7, a sheet of a type whose description is built from the dimensions)
// is held by third party 100 at location 2; product 8 is a coil (no length) of a type with an
// editable description and a nominal width of 1500.
const QString kAlterarLoteFixture = QStringLiteral(R"(
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275'), (2, 'Z999');
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES (1, 'OL', 'Oleado');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao, ID_Empresa) VALUES (1, 'RUA A', 1), (2, 'RUA B', 1), (3, 'FILIAL', 2);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Descr_Editavel_CadProduto, Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 1, 1, 'Chapa Fina', 'CHAPA', 'N', 'N'),
  (11, 1, 1, 2, 'Bobina Especial', 'BOBINA', 'S', 'N');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (5, 1, 'SAE 1008');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade, Espessura, Largura, Comprimento,
                        Base, Aba, Abinha, Diametro, ID_Qualidade_Material, Material_Decapado, Produto_Disponivel) VALUES
  (7, 1, 10, 'CHAPA 3,00 X 1200 X 3000', 'TON', 3.00, 1200, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (8, 1, 11, 'BOBINA ESPECIAL', 'TON', 3.00, 1500, 0, 0, 0, 0, 0, 5, 'N', 'S');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Qualid_Material, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote, Base_Lote, Aba_Lote, Abinha_Lote, Diametro_Lote, Descr_Compl_Lote, Cod_Tipo_Revestimento,
                     ID_Tipo_Protetivo, Observacao_Lote) VALUES
  (1, 'A', 123, 7, 'LOTE GERADO', 5, 3.00, 1200, 3000, 0, 0, 0, 0, 'X', 'Z275', 1, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 123, 2, 100, 2, 5), (1, 'A', 123, 3, 200, 1, 1);
)");

// The coating code, the protective's short name and the lot's complement from the fixture, in the
// order in which they follow the product's description. The leading space belongs to it, so tests
// append it directly.
const QString kSufixo = QStringLiteral(" Z275 OL X");

// Loads the fixture through its base and grants the rights before a window is opened. The flag
// lets a derived fixture drop one right and keep everything else equal.
class AlterarLote : public RegistroTeste {
protected:
    // The change is offered by the production receipt window, whose menu item grants it.
    explicit AlterarLote(bool direito = true) : RegistroTeste(kAlterarLoteFixture)
    {
        // Granted in both cases, so a refusal in the fixture without the right can be put down to
        // the receipt's right alone.
        session.server.grant({"CE"});
        if (direito)
            session.server.grant({QStringLiteral("PR_Ordem_Producao_Receb")});
    }

    // The window as the production receipt opens it: the inputs as properties.
    std::unique_ptr<TfrmAlterar_Lote> abrir(int lote = 123, int destino = 3)
    {
        // The properties must be set before the window is shown, because showing it loads the lot.
        // Third party 100 in warehouse 2 picks one of the lot's two balances, and with it location
        // 2; the other balance would give location 1.
        auto w = std::make_unique<TfrmAlterar_Lote>(&session.main());
        w->setProperty("Serie_Lote", "A");
        w->setProperty("ID_Lote", lote);
        w->setProperty("ID_Terceiro", 100);
        w->setProperty("ID_Almoxarifado", 2);
        w->setProperty("ID_Tipo_Destino", destino);
        showWindow(w.get());
        return w;
    }

    // Types the text and then leaves the field, so that whatever the window does on either event
    // has run before the next step.
    static void escrever(QLineEdit *edit, const QString &texto)
    {
        replaceText(edit, texto);
        leave(edit);
    }

    // Chooses the product in the product search, as a double click on its row does.
    void produto(TfrmAlterar_Lote &w, int id)
    {
        // The handler has to be scripted before the click, since the search runs modally inside
        // it. The suggestion expected here is that of product 7, so this helper is meant for a
        // window still showing the lot's own product.
        modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [=](TfrmCE_Procura_Produto &p) {
            EXPECT_TRUE(p.Procura_Com_Grid);
            EXPECT_TRUE(p.Somente_Materiais_Produtivos);
            EXPECT_EQ(p.Produto_Sugerido.ID_Tipo_Produto, 10);
            EXPECT_EQ(p.Produto_Sugerido.Largura, 1200);
            EXPECT_EQ(p.Produto_Sugerido.Descricao_Qualidade_Material, "SAE 1008");
            // The search is opened with these filters locked, so the user can choose a product but
            // not move to another group or quality.
            EXPECT_FALSE(p.dblkpGrupo_Produto->isEnabled());
            EXPECT_FALSE(p.btnBuscar_Qualidade->isEnabled());
            EXPECT_FALSE(p.rgDecapOleado->isEnabled());
            EXPECT_FALSE(p.edtLote->isEnabled());
            // Puts the wanted row straight into the search's dataset instead of going through its
            // filters. Product 8 is of type 11, while the suggestion asks for type 10.
            Reabrir_Tabela(p.cdsCE_Produto, QStringLiteral("Select * From CE_Produto Where ID_Produto = %1").arg(id));
            p.gridSelecao_ProdutosDblClick();
        });
        click(&w, "btnProcura_Produto_para_Estoque");
        // Checks before the caller goes on that the search did open; the expectations inside the
        // handler count for nothing if it never ran.
        modals.verify();
    }

    // Gets the expected text from the application's own rule, so the tests check what the window
    // feeds into it and not the wording. Just the thickness varies; the other values are those of
    // product 7, whose four remaining measures are 0.
    static QString descricaoDaChapa(const char *espessura)
    {
        return Montar_Descricao_Produto(1, QStringLiteral("SAE 1008"), QStringLiteral("CHAPA"),
                                        vx::Decimal::fromString(QString::fromLatin1(espessura)), vx::Decimal(1200), vx::Decimal(3000),
                                        {}, {}, {}, {}, QStringLiteral("N"), true);
    }

    // Keeps the commands whose root is exactly alterar_lote, closing bracket included, so nothing
    // else the window sends is counted. An empty list means that the change was stopped before it
    // reached the server.
    QStringList enviados()
    {
        QStringList lista;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<alterar_lote>")))
                lista << c;
        return lista;
    }

    Modals modals;
};

// The same lot and the same general right, without the right that comes from the production
// receipt.
class AlterarLoteSemDireito : public AlterarLote {
protected:
    AlterarLoteSemDireito() : AlterarLote(false) {}
};

} // namespace

TEST_F(AlterarLote, Mostrar_PreencheOLoteELookups)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Alterar Lote");
    // The series followed by the number padded to six digits: A and 123 give A000123.
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->edtQualidade->text(), "SAE 1008");
    EXPECT_EQ(w->edtProduto->text(), "CHAPA 3,00 X 1200 X 3000");
    EXPECT_EQ(w->edtCompl_Lote->text(), "X");
    // The location of the third party's balance; the company's locations only.
    EXPECT_EQ(w->dblkpCE_Localizacao->keyValue().toInt(), 2);
    EXPECT_EQ(coluna(w->cdsCE_Localizacao, "ID_Localizacao"), QStringList({"1", "2"}));
    // Z999 belongs to company 2 and must not be offered, just as location 3 is missing from the
    // list above.
    EXPECT_EQ(coluna(w->cdsCQ_Tipo_Revestimento, "Cod_Tipo_Revestimento"), QStringList({"Z275"}));
    EXPECT_EQ(w->ID_Produto, 7);
    EXPECT_EQ(w->ID_SubGrupo_Produto, 1);
    EXPECT_EQ(w->Largura_Atual, vx::Decimal(1200));
    // The description is rebuilt from what was filled: the coating, protective and complement.
    EXPECT_EQ(w->edtDescricao_Lote->text(), descricaoDaChapa("3") + kSufixo);
    EXPECT_TRUE(w->edtEspessura->isEnabled());
    EXPECT_TRUE(w->btnGravar->isEnabled());
    EXPECT_TRUE(w->btnProcura_Produto_para_Estoque->isEnabled());
    // Callers open the window by this name, so it has to be registered.
    EXPECT_TRUE(vx::WindowRegistry::instance().has("TfrmAlterar_Lote"));
}

TEST_F(AlterarLote, ProdutoSomenteParaDestino3_LoteInexistenteNaoGrava)
{
    auto outro = abrir(123, 1);
    // Destination 1 locks the choice of product but still allows the rest of the lot to be saved.
    EXPECT_FALSE(outro->btnProcura_Produto_para_Estoque->isEnabled());
    EXPECT_TRUE(outro->btnGravar->isEnabled());

    // No lot 999 exists. The window still opens, with its fields blank and both editing and saving
    // disabled, so no command can be sent for a lot that was not loaded.
    auto w = abrir(999, 3);
    // The casts are needed because a braced list must have one element type, and the two measure
    // fields are of a class derived from QLineEdit.
    for (QLineEdit *e : {w->edtLote, w->edtDescricao_Lote, w->edtQualidade, w->edtProduto, w->edtCompl_Lote,
                         static_cast<QLineEdit *>(w->edtEspessura), static_cast<QLineEdit *>(w->edtLargura)})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_FALSE(w->btnGravar->isEnabled());
    EXPECT_FALSE(w->edtEspessura->isEnabled());
}

TEST_F(AlterarLote, Gravar_EnviaOComandoExatoEFecha)
{
    auto w = abrir();
    // Within the tolerance: 3.03 is 0.03 away from the product's 3, and up to 0.04 is allowed.
    escrever(w->edtEspessura, "3,03");
    EXPECT_EQ(w->edtDescricao_Lote->text(), descricaoDaChapa("3.03") + kSufixo);
    // An observation of nothing but spaces is trimmed to empty, and its element is then absent
    // from the command below.
    replaceText(w->edtObservacao_Lote, "   ");
    click(w.get(), "btnGravar");
    const QString descricao = w->edtDescricao_Lote->text();
    // The whole text is compared, so the order of the elements counts too. Measures that are 0,
    // such as the base, have no element, and the coating and protective appear here only within
    // the description.
    EXPECT_EQ(enviados(), QStringList({"<alterar_lote><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
                                       "<descricao_lote>"
                                       + descricao.trimmed()
                                       + "</descricao_lote><descr_compl_lote>X</descr_compl_lote><id_produto>7</id_produto>"
                                         "<espessura_lote>3,03</espessura_lote><largura_lote>1200</largura_lote>"
                                         "<comprimento_lote>3000</comprimento_lote></alterar_lote>"}));
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The test server carries out the command, so this confirms that the value was stored as well
    // as sent.
    EXPECT_EQ(servidor("SELECT Espessura_Lote FROM CE_Lote WHERE ID_Lote = 123"), "3.03");
}

TEST_F(AlterarLote, Tolerancias_EspessuraELarguraDoProdutoEscolhido)
{
    auto w = abrir();
    // 0.05 above the product's 3, just past the 0.04 allowed.
    escrever(w->edtEspessura, "3,05");
    messages.expect(Information, "Espessura não permitida!");
    click(w.get(), "btnGravar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(enviados().isEmpty());
    // Puts back a permitted thickness, so that the next refusal can come from the width alone.
    escrever(w->edtEspessura, "3");

    // The new product's nominal width is the reference; its editable description is used at once.
    produto(*w, 8);
    EXPECT_EQ(w->ID_Produto, 8);
    EXPECT_EQ(w->edtProduto->text(), "BOBINA ESPECIAL");
    EXPECT_EQ(w->Largura_Atual, vx::Decimal(1500));
    EXPECT_EQ(w->ID_SubGrupo_Produto, 2);
    EXPECT_EQ(w->Descricao_Resu_Tipo_Produto, "BOBINA");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA ESPECIAL" + kSufixo);

    // 10 below the new reference of 1500, where 5 is allowed. Against the old product's 1200 it
    // would be 290 too wide, so the reference checked above matters for the accepted width below
    // as well.
    escrever(w->edtLargura, "1490");
    // The description does not follow the width here, because this product's type uses its
    // registered text instead of one built from the dimensions.
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA ESPECIAL" + kSufixo);
    messages.expect(Information, "Largura não permitida");
    click(w.get(), "btnGravar");
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());

    // A coil has no length: the length cleared is left out and the server stores 0.
    escrever(w->edtLargura, "1503");
    escrever(w->edtComprimento, "0");
    click(w.get(), "btnGravar");
    // Exactly one command, so the two refused attempts sent nothing. The check must stop the test
    // on failure, as front() needs a non-empty list.
    ASSERT_EQ(enviados().size(), 1);
    EXPECT_TRUE(enviados().front().endsWith(
        "<id_produto>8</id_produto><espessura_lote>3</espessura_lote><largura_lote>1503</largura_lote></alterar_lote>"));
    EXPECT_EQ(servidor("SELECT ID_Produto || '|' || Descricao_Lote FROM CE_Lote WHERE ID_Lote = 123"), "8|BOBINA ESPECIAL Z275 OL X");
    EXPECT_EQ(servidor("SELECT Comprimento_Lote FROM CE_Lote WHERE ID_Lote = 123"), "0");
}

TEST_F(AlterarLote, MedidasDoProdutoConferidas_ObservacaoAparada)
{
    auto w = abrir(123, 1);
    // A sheet takes no base: the rule's message as it comes, the window stays.
    escrever(w->edtBase, "10");
    messages.expect(Information, "Para Este Produto Não Podem Ser Informadas as Medidas: Base, Aba, Abinha e Diâmetro!!!");
    click(w.get(), "btnGravar");
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());

    // With the base at 0 again the rule no longer applies, and the same window can go on to save.
    escrever(w->edtBase, "0");
    replaceText(w->edtObservacao_Lote, "  Riscada  ");
    click(w.get(), "btnGravar");
    ASSERT_EQ(enviados().size(), 1);
    // A measure of 0 is left out of the command, even though the user typed it.
    EXPECT_FALSE(enviados().front().contains("base_lote"));
    EXPECT_TRUE(enviados().front().endsWith("<comprimento_lote>3000</comprimento_lote><observacao_lote>Riscada</observacao_lote></alterar_lote>"));
    EXPECT_EQ(servidor("SELECT Observacao_Lote FROM CE_Lote WHERE ID_Lote = 123"), "Riscada");
}

TEST_F(AlterarLote, RecusaDoServidor_MostradaEJanelaAberta)
{
    auto w = abrir(123, 1);
    // Removes the lot after the window has loaded it. The window's own checks still pass, so the
    // refusal has to come from the server.
    session.server.exec(QStringLiteral("DELETE FROM CE_Lote WHERE ID_Lote = 123;"));
    messages.expect(Information, "Lote A000123 não cadastrado nesta empresa.");
    click(w.get(), "btnGravar");
    messages.verify();
    // A refusal must not close the window as if the change had been saved; what the user entered
    // stays on screen.
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(AlterarLoteSemDireito, SemDireitoDoRecebimentoDaProducao_Recusado)
{
    auto w = abrir(123, 1);
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnGravar");
    messages.verify();
    // Saving would have replaced this text with the rebuilt description, so finding the fixture's
    // value shows that nothing was stored even though no field was edited.
    EXPECT_EQ(servidor("SELECT Descricao_Lote FROM CE_Lote WHERE ID_Lote = 123"), "LOTE GERADO");
}

// The limits are inclusive: 0.04 in thickness, 5 in width and 50 in length, on either side of the
// reference. A thickness of 3.04 passes and 3.041 does not. No window is opened, but the fixture
// is needed because the check receives a product number and must look up its subgroup.
TEST_F(AlterarLote, Tolerancias_LimitesEFaixaDe510)
{
    using M = Medida_Fora_da_Tolerancia;
    const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
    struct Caso {
        // Kept as text so that a failure can print the case exactly as it is written in the table.
        const char *espessura, *largura, *comprimento, *larguraReferencia;
        int produto;
        M esperado;
    };
    // References: thickness 3, length 3000; product 7 is of subgroup 1, product 8 of subgroup 2.
    const Caso casos[] = {
        {"3.04", "1205", "3050", "1200", 7, M::Nenhuma},     {"2.96", "1195", "2950", "1200", 7, M::Nenhuma},
        {"3.041", "1200", "3000", "1200", 7, M::Espessura},  {"3", "1205.01", "3000", "1200", 7, M::Largura},
        {"3", "1200", "3050.01", "1200", 7, M::Comprimento}, {"3", "800", "3000", "510", 7, M::Nenhuma},
        {"3", "500", "3000", "510", 8, M::Largura},          {"3", "800", "3000", "511", 7, M::Largura},
    };
    // The reference width of 510 is the special case. For product 7 a width of 800 passes against
    // 510 but fails against 511, and product 8, of the other subgroup, is still held to 5, so 500
    // against 510 fails.
    for (const Caso &c : casos)
        EXPECT_EQ(Verificar_Tolerancias_Lote(d(c.espessura), d(c.largura), d(c.comprimento), d("3"), d(c.larguraReferencia), d("3000"),
                                             c.produto),
                  c.esperado)
            << c.espessura << " " << c.largura << " " << c.comprimento << " ref " << c.larguraReferencia;
}
