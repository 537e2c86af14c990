// The quotation pricing registers: key lookups only while a row is added, the lists they offer,
// the from-below-to checks of the range tables, the quality picked in the quality tree, the
// freight types' generated code, the statuses shared by every company and the commission bands
// that must not overlap within a group.

#include "client/sales/UfrmVD_Cotacao_Custo_Fabricacao.h"
#include "client/sales/UfrmVD_Cotacao_Extras_Espessura_Largura.h"
#include "client/sales/UfrmVD_Cotacao_Extras_Qualidade.h"
#include "client/sales/UfrmVD_Cotacao_Extras_Revestimento.h"
#include "client/sales/UfrmVD_Cotacao_Lucratividade_Comissao.h"
#include "client/sales/UfrmVD_Cotacao_Parametro.h"
#include "client/sales/UfrmVD_Cotacao_Tipo_Frete.h"
#include "client/sales/UfrmVD_Status_Cotacao.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Most tables hold rows of companies 1 and 2, so a list that forgets its company shows a foreign
// entry. The commission bands of group 1 leave no room between 0 and 30 at two decimals, which the
// overlap test relies on.
const QString kCotacaoParametrosFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (4, 'Galvanizados'), (6, 'Sucatas'), (7, 'Não Produtivos'), (9, 'Especiais'), (13, 'Tubos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES
  (1, 'Chapa'), (2, 'Bobina'), (7, 'Blank'), (8, 'Disco'), (9, 'Sucata de Terceiros'), (10, 'Sucata Própria'),
  (11, 'Retalho'), (12, 'Serviço');
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275'), (1, 'GL150'), (2, 'Z100');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES
  (1, 1, 'SAE 1008'), (2, 1, 'SAE 1020');
INSERT INTO VD_Cotacao_Extras_Qualidade (ID_Empresa, ID_Grupo_Produto, ID_Qualidade_Material, Percentual_Extra_Qualidade) VALUES
  (1, 1, 1, 2.5);
INSERT INTO VD_Cotacao_Parametro (ID_Empresa, ID_Grupo_Produto, Preco_Base_de_Venda) VALUES (1, 1, 5200);
INSERT INTO VD_Cotacao_Lucratividade_Comissao (ID_Empresa, ID_Grupo_Produto, Perc_Lucratividade_Inicial, Perc_Lucratividade_Final,
  Perc_de_Comissao) VALUES (1, 1, 0, 9.99, 1), (1, 1, 10, 14.99, 1.5), (1, 1, 15, 30, 2);
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES
  (1, 'Aberta'), (2, 'Cancelada'), (3, 'Pedido Gerado');
INSERT INTO VD_Cotacao_Tipo_Frete (ID_Cotacao_Venda_Tipo_Frete, ID_Empresa, Descr_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete)
  VALUES (1, 1, 'CIF Grande BH', 35), (2, 1, 'CIF Interior MG', 62), (3, 2, 'CIF Filial', 40);
)");

// Shared by the tests of company 1 and, through the constructor's argument, by those of company 2.
class CotacaoParametros : public RegistroTeste {
protected:
    // The fixture gives entity 1 access to company 2, so the same data serves when the registers
    // are opened there.
    explicit CotacaoParametros(int empresa = 1) : RegistroTeste(kCotacaoParametrosFixture, empresa)
    {
        session.server.grant({"VD_Cotacao_Parametro", "VD_Cotacao_Lucratividade_Comissao", "VD_Status_Cotacao", "VD_Cotacao_Tipo_Frete",
                              "VD_Cotacao_Extras_Qualidade", "VD_Cotacao_Extras_Espessura_Largura", "VD_Cotacao_Espessura_Padrao",
                              "VD_Cotacao_Largura_Padrao", "VD_Cotacao_Dimensao_Fora_Padrao", "VD_Cotacao_Custo_Fabricacao",
                              "VD_Cotacao_Extras_Revestimento"});
    }

    Modals modals;
};

// Takes any combo box, so the empty choice is recognised by its blank text and not by its key.
QStringList itens(QComboBox *combo)
{
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).isEmpty())
            textos << combo->itemText(i);
    return textos;
}

// Types a range row of the thickness/width extras or the coating extras and confirms it.
struct CasoFaixa {
    // The initial value comes first and the final one second, written as the user types them, with
    // a decimal comma.
    const char *espessuras[2];
    const char *larguras[2]; // null: the coating extras
    const char *mensagem;    // null: saved
};

} // namespace

// One table of cases drives two registers, the thickness and width extras and the coating extras,
// through the same steps.
TEST_F(CotacaoParametros, Faixas_DeBaixoParaCima_EspessuraAntesDaLargura_RecusaNaoGravaEFicaEmEdicao)
{
    // Equal ends are refused just like reversed ones. In the second case the thickness is in
    // order, so the message has to be the one about the width. The third case differs only in the
    // third decimal, 1,004 against 1,001, and 1 to 1,01 is the narrowest range saved here.
    const CasoFaixa casos[] = {
        {{"1", "1"}, {"1000", "1200"}, "Espessura Inicial não pode ser maior ou igual a Espessura Final!"},
        {{"1", "1,01"}, {"2,5", "2"}, "Largura Inicial não pode ser maior ou igual a Largura Final!"},
        {{"1,004", "1,001"}, {"1000", "1200"}, "Espessura Inicial não pode ser maior ou igual a Espessura Final!"},
        {{"1", "1,01"}, {"1000", "1200"}, nullptr},
        {{"3", "2"}, {nullptr, nullptr}, "Espessura Inicial não pode ser maior ou igual a Espessura Final!"},
        {{"2", "3"}, {nullptr, nullptr}, nullptr},
    };
    for (const CasoFaixa &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(QString::fromUtf8(c.espessuras[0]), QString::fromUtf8(c.espessuras[1])).toStdString());
        // A null first width marks a case of the coating extras, which have no width fields to
        // type into.
        const bool revestimento = !c.larguras[0];
        // Held by the common base class, so that one set of clicks and checks works for either
        // register.
        std::unique_ptr<TfrmCE_Cadastro_Codigo> w;
        if (revestimento)
            w = abrir<TfrmVD_Cotacao_Extras_Revestimento>();
        else
            w = abrir<TfrmVD_Cotacao_Extras_Espessura_Largura>();
        click(w.get(), "btnIncluir");
        if (revestimento)
            escolher(find<QComboBox>(w.get(), "dblkpCod_Tipo_Revestimento"), "Z275");
        else
            escolher(find<QComboBox>(w.get(), "dblkpID_Grupo_Produto"), "Laminados a Frio");
        typeText(w.get(), "dbcalcEspessura_Inicial", QString::fromUtf8(c.espessuras[0]));
        typeText(w.get(), "dbcalcEspessura_Final", QString::fromUtf8(c.espessuras[1]));
        if (!revestimento) {
            typeText(w.get(), "dbcalcLargura_Inicial", QString::fromUtf8(c.larguras[0]));
            typeText(w.get(), "dbcalcLargura_Final", QString::fromUtf8(c.larguras[1]));
        }
        // The message must be announced before the confirming click, which is what brings it up.
        // For a case that saves, none is announced.
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        const QString tabela = revestimento ? QStringLiteral("VD_Cotacao_Extras_Revestimento") : QStringLiteral("VD_Cotacao_Extras_Espessura_Largura");
        // The fixture puts nothing in these two tables, so the count is 0 after a refusal and 1
        // after a save.
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), c.mensagem ? "0" : "1");
        // After a refusal the row stays in edit mode, so the user can correct it without typing
        // everything again.
        EXPECT_EQ(w->Editando(), c.mensagem != nullptr);
        if (!c.mensagem) {
            // No step typed a company: the register fills in the current one itself when it saves.
            EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa FROM ") + tabela), "1");
            // Empties the table again, or the next saved case would count 2 and its range could
            // meet this one.
            session.server.exec(QStringLiteral("DELETE FROM ") + tabela);
        }
    }
}

// Follows the key fields through altering, adding and saving, then checks that the quality's
// description keeps step with the current row.
TEST_F(CotacaoParametros, ExtrasQualidade_ChaveSoNaInclusao_ArvoreDoGrupo_DescricaoAoVoltarAoRegistro)
{
    JanelaSubstituta arvore(QStringLiteral("TfrmArvore_de_Qualidades"));
    auto w = abrir<TfrmVD_Cotacao_Extras_Qualidade>();
    auto *grupo = find<QComboBox>(w.get(), "dblkpID_Grupo_Produto");
    // The table stores only the quality's number, so the description beside it has to be looked up
    // for the row the register opens on.
    EXPECT_EQ(w->edtDescricao_Qualidade->text(), "SAE 1008");
    click(w.get(), "btnAlterar");
    // Group and quality identify the row, so altering leaves both locked and only the percentage
    // can change.
    EXPECT_FALSE(grupo->isEnabled());
    EXPECT_FALSE(w->btnProcura_Qualidade->isEnabled());
    click(w.get(), "btnCancelar");

    click(w.get(), "btnIncluir");
    EXPECT_TRUE(grupo->isEnabled());
    EXPECT_TRUE(w->btnProcura_Qualidade->isEnabled());
    // The group is chosen first because the tree is opened for it, and the handler below checks
    // that 4 arrives.
    escolher(grupo, "Galvanizados");
    // Closed without a quality: the column is cleared.
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Grupo_Produto").toInt(), 4);
        EXPECT_TRUE(j.property("Nao_Permitir_Selecao_de_Grupo").toBool());
        j.setProperty("ID_Qualidade_Material", 0);
        j.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", QString());
        reject(j);
    });
    // A quality is put in beforehand, so that the null checked afterwards proves the clearing and
    // not a column that was never filled.
    w->cdsCadastro.fieldByName("ID_Qualidade_Material")->setAsInteger(1);
    click(w->btnProcura_Qualidade);
    modals.verify();
    EXPECT_TRUE(w->cdsCadastro.fieldByName("ID_Qualidade_Material")->isNull());
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &j) {
        j.setProperty("ID_Qualidade_Material", 2);
        j.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", QStringLiteral("SAE 1020"));
        accept(j);
    });
    // The second visit accepts quality 2, which must replace the null left by the first one.
    click(w->btnProcura_Qualidade);
    modals.verify();
    EXPECT_EQ(w->edtDescricao_Qualidade->text(), "SAE 1020");
    typeText(w.get(), "dbcalcPercentual_Extra_Qualidade", "3,25");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Saving ends the adding, so the key locks again without the register being reopened.
    EXPECT_FALSE(grupo->isEnabled());
    EXPECT_FALSE(w->btnProcura_Qualidade->isEnabled());
    // The typed 3,25 is stored as 3.25, and the company is the current one although no field asked
    // for it.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Grupo_Produto || '|' || ID_Qualidade_Material || '|' || Percentual_Extra_Qualidade "
                       "FROM VD_Cotacao_Extras_Qualidade WHERE ID_Grupo_Produto = 4"),
              "1|4|2|3.25");
    // Moving to another row is enough to change the description. Going there and back shows that
    // it belongs to the row and is not the last text picked.
    ASSERT_TRUE(w->cdsCadastro.locate(QStringLiteral("ID_Grupo_Produto"), vx::Value(1)));
    EXPECT_EQ(w->edtDescricao_Qualidade->text(), "SAE 1008");
    ASSERT_TRUE(w->cdsCadastro.locate(QStringLiteral("ID_Grupo_Produto"), vx::Value(4)));
    EXPECT_EQ(w->edtDescricao_Qualidade->text(), "SAE 1020");
}

// Opens three registers just to compare what their lists offer with the fuller tables of the
// fixture.
TEST_F(CotacaoParametros, Listas_SemGrupos679_SemSubGrupos7a12_RevestimentosDaEmpresa)
{
    auto parametro = abrir<TfrmVD_Cotacao_Parametro>();
    auto *grupo = find<QComboBox>(parametro.get(), "dblkpID_Grupo_Produto");
    // Groups 6, 7 and 9 are left out of the six in the fixture, and the rest come sorted by
    // description, not by number.
    EXPECT_EQ(itens(grupo), QStringList({"Galvanizados", "Laminados a Frio", "Tubos"}));
    // The parameters' group follows the same rule as the extras.
    click(parametro.get(), "btnAlterar");
    EXPECT_FALSE(grupo->isEnabled());
    click(parametro.get(), "btnCancelar");
    click(parametro.get(), "btnIncluir");
    EXPECT_TRUE(grupo->isEnabled());
    click(parametro.get(), "btnCancelar");

    auto custo = abrir<TfrmVD_Cotacao_Custo_Fabricacao>();
    // Subgroups 7, 8, 10, 11 and 12 are missing while 9, "Sucata de Terceiros", stays, so the rule
    // is not a plain range from 7 to 12.
    EXPECT_EQ(itens(find<QComboBox>(custo.get(), "dblkpID_SubGrupo_Produto")), QStringList({"Bobina", "Chapa", "Sucata de Terceiros"}));
    auto revestimento = abrir<TfrmVD_Cotacao_Extras_Revestimento>();
    // Z100 is absent because it belongs to company 2.
    EXPECT_EQ(itens(find<QComboBox>(revestimento.get(), "dblkpCod_Tipo_Revestimento")), QStringList({"GL150", "Z275"}));
}

// Adds one freight type and alters another, checking each time where the cursor ends up, since
// saving must not lose the user's row.
TEST_F(CotacaoParametros, TiposFrete_NovoFicaCorrenteEUltimoComCodigoGerado_AlteradoFicaNoMesmo)
{
    auto w = abrir<TfrmVD_Cotacao_Tipo_Frete>();
    EXPECT_EQ(coluna(w->cdsCadastro, "Descr_Cotacao_Venda_Tipo_Frete"), QStringList({"CIF Grande BH", "CIF Interior MG"}));
    click(w.get(), "btnIncluir");
    // Confirming the untouched row names the first field to fill, and the adding goes on, so the
    // typing below continues in the same row.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Descrição antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w.get(), "dbedtDescr_Cotacao_Venda_Tipo_Frete", "FOB Retira");
    typeText(w.get(), "dbcalcCusto_Cotacao_Venda_Tipo_Frete", "12,5");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    const QString codigo = servidor("SELECT ID_Cotacao_Venda_Tipo_Frete FROM VD_Cotacao_Tipo_Frete WHERE Descr_Cotacao_Venda_Tipo_Frete = 'FOB Retira'");
    // The highest code in use is 3, a row of company 2 that this list does not show. The new code
    // is 4, so the numbering runs across companies.
    EXPECT_EQ(codigo, "4");
    // The code is made on saving, so the row on screen must have been given it afterwards. It is
    // also the last of the three rows.
    EXPECT_EQ(w->cdsCadastro.fieldByName("ID_Cotacao_Venda_Tipo_Frete")->asString(), codigo);
    EXPECT_EQ(w->cdsCadastro.recordCount(), 3);
    EXPECT_EQ(w->cdsCadastro.recNo(), 3);

    w->cdsCadastro.first();
    click(w.get(), "btnAlterar");
    // The field already holds 35, so its content has to be replaced and not typed onto.
    replaceText(w.get(), "dbcalcCusto_Cotacao_Venda_Tipo_Frete", "36");
    click(w.get(), "btnconfirmar");
    // The cursor is still on type 1 after the save and has not jumped to the end as it did for the
    // new row.
    EXPECT_EQ(w->cdsCadastro.fieldByName("ID_Cotacao_Venda_Tipo_Frete")->asInteger(), 1);
    EXPECT_EQ(servidor("SELECT Custo_Cotacao_Venda_Tipo_Frete FROM VD_Cotacao_Tipo_Frete WHERE ID_Cotacao_Venda_Tipo_Frete = 1"), "36");
}

// Tries a band that overlaps inside its group, the same band in another group, and two changes to
// an existing band.
TEST_F(CotacaoParametros, Faixas_SobrepostaNoMesmoGrupoRecusada_OutroGrupoOuSemSobreposicaoGrava)
{
    auto w = abrir<TfrmVD_Cotacao_Lucratividade_Comissao>();
    auto *grupo = find<QComboBox>(w.get(), "dblkpID_Grupo_Produto");
    const QString sobreposta = QStringLiteral("Faixa de Lucratividade sobreposta a outra Faixa do mesmo Grupo de Produto!");
    click(w.get(), "btnIncluir");
    escolher(grupo, "Laminados a Frio");
    // The band 12 to 16 cuts into both 10 to 14.99 and 15 to 30 of group 1.
    typeText(w.get(), "dbcalcPerc_Lucratividade_Inicial", "12");
    typeText(w.get(), "dbcalcPerc_Lucratividade_Final", "16");
    typeText(w.get(), "dbcalcPerc_de_Comissao", "1,75");
    messages.expect(Information, sobreposta);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // Only the group changes and the three typed numbers stay. Group 4 has no bands yet, so the
    // same values are accepted.
    escolher(grupo, "Galvanizados");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Cotacao_Lucratividade_Comissao WHERE ID_Grupo_Produto = 4"), "1");

    // Altering a band against itself is no overlap; widening it into its neighbour is.
    ASSERT_TRUE(w->cdsCadastro.locate(QStringLiteral("Perc_Lucratividade_Inicial"), vx::Value(10)));
    click(w.get(), "btnAlterar");
    // The limits are left as they are, so a check that compared the band with its own stored row
    // would refuse this save.
    replaceText(w.get(), "dbcalcPerc_de_Comissao", "1,6");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    click(w.get(), "btnAlterar");
    // The neighbour begins at exactly 15, so a shared end point already counts as an overlap. That
    // is why the fixture's bands stop at 9.99 and 14.99.
    replaceText(w.get(), "dbcalcPerc_Lucratividade_Final", "15");
    messages.expect(Information, sobreposta);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Leaves the edit mode that the refusal kept open and throws the 15 away.
    click(w.get(), "btnCancelar");
    // The accepted change to 1.6 is stored, and the refused limit has not reached the server.
    EXPECT_EQ(servidor("SELECT Perc_de_Comissao || '|' || Perc_Lucratividade_Final FROM VD_Cotacao_Lucratividade_Comissao "
                       "WHERE ID_Grupo_Produto = 1 AND Perc_Lucratividade_Inicial = 10"),
              "1.6|14.99");
}

// Runs on the same fixture and rights, with company 2 as the current one.
class CotacaoParametrosFilial : public CotacaoParametros {
protected:
    CotacaoParametrosFilial() : CotacaoParametros(2) {}
};

// The status table has no company column in the fixture, so company 2 sees all three statuses.
// Freight types and coatings carry a company and shrink to its own rows.
TEST_F(CotacaoParametrosFilial, Status_OsMesmosEmTodasAsEmpresas_OutrosCadastrosSoDaEmpresaAtual)
{
    auto status = abrir<TfrmVD_Status_Cotacao>();
    EXPECT_EQ(status->windowTitle(), "Cadastro de Status de Cotação de Vendas");
    EXPECT_EQ(coluna(status->cdsCadastro, "Descr_Status_Cotacao_Venda"), QStringList({"Aberta", "Cancelada", "Pedido Gerado"}));
    auto frete = abrir<TfrmVD_Cotacao_Tipo_Frete>();
    // Company 1's two freight types must not appear here, just as "CIF Filial" is absent from the
    // list of company 1.
    EXPECT_EQ(coluna(frete->cdsCadastro, "Descr_Cotacao_Venda_Tipo_Frete"), QStringList({"CIF Filial"}));
    auto revestimento = abrir<TfrmVD_Cotacao_Extras_Revestimento>();
    EXPECT_EQ(itens(find<QComboBox>(revestimento.get(), "dblkpCod_Tipo_Revestimento")), QStringList({"Z100"}));
}
