// The lot register and the lot search: the opening with a given select or through the search,
// the display of a lot (one without supplier included), the rights of a correction, the
// coating rule, the tolerance check, the reservation warning, the description rule, the
// windows opened by the buttons, and the search's criteria and select.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Lote_Cadastro.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/stock/UfrmProcura_CE_Lote.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVariantMap>

using namespace vx::test;

namespace {

// Products: 77 a sheet of nominal 2.00 x 1200 x 3000 (subgroup 1), 78 a sheet of width 510
// (subgroup 1), 79 a strip of width 510 (subgroup 3), 80 a galvanised sheet (group 4, with a
// description built from the dimensions), 81 scrap (group 6). Lots: A123 of a supplier and an
// owner, brought by a truck; A124 galvanised with coating and protective; A125 with a pending
// inspection; A126 the strip; A127 galvanised with a blank coating; P5 produced (no supplier);
// A12 and A13 for the search.
const QString kLoteFixture = QStringLiteral(R"(
ALTER TABLE PG_Caminhao ADD COLUMNS (ID_Empresa INTEGER, Placa VARCHAR(7), Descricao_Geral VARCHAR(50));
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (4, 'Galvanizados'), (6, 'Sucatas'), (7, 'Não Produtivos');
INSERT INTO CE_Tipo_Lote (ID_Tipo_Lote, Descricao_Tipo_Lote) VALUES (1, 'Normal'), (2, 'Especial');
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275');
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES (1, 'OL', 'Oleado');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Descr_Editavel_CadProduto, Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 1, 1, 'Chapa Fina', 'CHAPA', 'S', 'N'),
  (11, 1, 4, 1, 'Chapa Galvanizada', 'CHAPA GALV', 'N', 'N'),
  (12, 1, 1, 3, 'Tira', 'TIRA', 'S', 'N'),
  (13, 1, 6, 9, 'Sucata', 'SUCATA', 'S', 'N');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (5, 1, 'SAE 1008'), (6, 1, 'SAE 1020');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade, Espessura, Largura, Comprimento,
                        Base, Aba, Abinha, Diametro, ID_Qualidade_Material, Material_Decapado, Produto_Disponivel) VALUES
  (77, 1, 10, 'CHAPA 2,00 X 1200', 'TON', 2.00, 1200, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (78, 1, 10, 'CHAPA 2,00 X 510', 'TON', 2.00, 510, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (79, 1, 12, 'TIRA 2,00 X 510', 'TON', 2.00, 510, 3000, 0, 0, 0, 0, 5, 'N', 'S'),
  (80, 1, 11, 'CHAPA GALV 0,95', 'TON', 0.95, 1200, 3000, 0, 0, 0, 0, 6, 'N', 'S'),
  (81, 1, 13, 'SUCATA MISTA', 'KG', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (200, 1, 'Usina Sul', 'Usina Siderúrgica do Sul S.A.'), (300, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (14, 1, '101', 'E', 'Compra para Industrialização');
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral) VALUES (50, 1, 'ABC1234', 'TRUCK BAU');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Data_Entrada, Data_Saida) VALUES
  (900, 50, 1, '2024-03-01 08:00:00', '2024-03-01 10:30:00');
INSERT INTO CQ_Tipo_Inspecao (ID_Tipo_Inspecao, Descricao_Tipo_Inspecao) VALUES (2, 'Dimensional');
INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao, ID_Tipo_Inspecao) VALUES
  (1, 1, 'A', 125, 1, 2), (2, 1, 'A', 123, 2, 2);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote,
                     Base_Lote, Aba_Lote, Abinha_Lote, Diametro_Lote, ID_Qualid_Material, Cod_Tipo_Revestimento, ID_Tipo_Protetivo,
                     Descr_Compl_Lote, ID_Fornecedor, Proprietario_Lote, ID_Operacao_Entrada, ID_PT_Entrada_Saida,
                     Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote, ID_Resp_Entrada_Lote, ID_Tipo_Lote) VALUES
  (1, 'A', 123, 77, 'CHAPA 2,00 X 1200', 2.00, 1200, 3000, 0, 0, 0, 0, 5, NULL, NULL, NULL, 200, 300, 14, 900, 'O''B-1', 'DO PATIO',
   '2016-01-31 17:00:00', 1, 1),
  (1, 'A', 124, 80, 'CHAPA GALV', 0.95, 1203, 3000, 0, 0, 0, 0, 6, 'Z275', 1, 'complemento', 200, 300, 14, NULL, 'OB-2', NULL,
   '2016-02-01 08:00:00', 1, 2),
  (1, 'A', 125, 78, 'CHAPA 2,00 X 510', 2.00, 510, 3000, 0, 0, 0, 0, 5, NULL, NULL, NULL, 200, 300, 14, NULL, NULL, NULL, NULL, 1, 1),
  (1, 'A', 126, 79, 'TIRA 2,00 X 510', 2.00, 510, 3000, 0, 0, 0, 0, 5, NULL, NULL, NULL, 200, 300, 14, NULL, NULL, NULL, NULL, 1, 1),
  (1, 'A', 127, 80, 'CHAPA GALV', 0.95, 1200, 3000, 0, 0, 0, 0, 6, '  ', 1, NULL, 200, 300, 14, NULL, NULL, NULL, NULL, 1, 1),
  (1, 'A', 128, 81, 'SUCATA', 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, 200, 300, 14, NULL, NULL, NULL, NULL, 1, 1),
  (1, 'P', 5, 77, 'CHAPA PRODUZIDA', 2.00, 1200, 3000, 0, 0, 0, 0, 5, NULL, NULL, NULL, NULL, 300, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (1, 'A', 12, 77, 'LOTE DOZE', 2.00, 1200, 3000, 0, 0, 0, 0, 5, NULL, NULL, NULL, 200, 300, 14, NULL, NULL, NULL, NULL, 1, 1),
  (1, 'A', 13, 77, 'LOTE TREZE', 2.00, 1200, 3000, 0, 0, 0, 0, 5, NULL, NULL, NULL, 200, 300, 14, NULL, NULL, NULL, NULL, 1, 1);
)");

// Expected from a save that goes through all the same: the warning informs about the reservation
// and does not stop the confirmation.
const QString kReserva = QStringLiteral("Alterações Efetuadas, porém o Lote selecionado possui Reserva Ativa. "
                                        "Verifique possíveis interferências no processo produtivo!!!");

// Builds the select handed to the register as Sentenca_SQL_Informada. The company is fixed at 1,
// which is the company of every lot in the fixture, so series and number are enough to pick one
// row: ("A", 123) ends in Serie_Lote = 'A' and ID_Lote = 123.
QString selectDoLote(const char *serie, int lote)
{
    return QStringLiteral("Select *  From CE_Lote  Where ID_Empresa = 1 and Serie_Lote = '%1' and ID_Lote = %2").arg(QLatin1String(serie)).arg(lote);
}

// Base of the register tests. The data script and the user's behaviours go to the server as one
// script, with the behaviours after the tables. A derived fixture passes a shorter list of
// behaviours and so reopens the same lots with fewer rights.
class CadastroLote : public RegistroTeste {
protected:
    // The default list gives the user both 54 and 61, the rights that decide what btnAlterar
    // enables. Tests written directly on this class therefore start with full editing.
    explicit CadastroLote(const QString &comportamentos = Comportamentos_Usuario({54, 61, 140, 141}))
        : RegistroTeste(kLoteFixture + comportamentos)
    {
        // The server checks this menu grant on its own, apart from the behaviours. Without it the
        // window still enters editing, but the save is refused, as ServidorRecusaSemOMenu shows.
        session.server.grant({QStringLiteral("CE_Lote_Cadastro")});
    }

    // Opens the register on one lot and hands its ownership to the test, so the window is
    // destroyed when the pointer leaves scope. In the loop of Tolerancias that means a new window
    // for each case.
    std::unique_ptr<TfrmCE_Lote_Cadastro> lote(const char *serie, int numero)
    {
        auto w = std::make_unique<TfrmCE_Lote_Cadastro>(&session.main());
        // Must be set before the window is shown: a register opened without a select starts with
        // the lot search, as in the test that goes through the menu.
        w->Sentenca_SQL_Informada = selectDoLote(serie, numero);
        showWindow(w.get());
        return w;
    }

    // Reads the column straight from the database, so a check on it proves what was saved and not
    // merely what the window displays. The value comes back as text: NULL reads as "", and a
    // thickness of 2.00 as "2". The column name is pasted into the select, so it can also be an
    // SQL expression.
    QString gravado(const char *coluna, const char *serie, int numero)
    {
        return servidor(QStringLiteral("SELECT %1 FROM CE_Lote WHERE ID_Empresa = 1 AND Serie_Lote = '%2' AND ID_Lote = %3")
                            .arg(QLatin1String(coluna), QLatin1String(serie))
                            .arg(numero));
    }

    // The balance requests sent to the stock module.
    QStringList pedidosDeSaldo() const
    {
        QStringList pedidos;
        // The recorded commands cover whatever the windows sent, so the request is recognised by
        // its opening tag. The order of sending is kept, and an empty list means that no balance
        // was asked for.
        for (const RecordedCommand &c : session.server.commands())
            if (c.input.contains(QLatin1String("<retornar_saldos_em_estoque>")))
                pedidos << c.input;
        return pedidos;
    }

    // Scripts for the dialogs a test expects, each registered before the action that opens the
    // dialog, because that action does not return until the dialog has closed.
    Modals modals;
};

// Neither 54 nor 61, so altering, including and deleting are all refused by the window itself,
// before anything is sent to be written.
class CadastroLoteSem54e61 : public CadastroLote {
protected:
    CadastroLoteSem54e61() : CadastroLote(Comportamentos_Usuario({140})) {}
};

// Right 61 without 54: the lot can be edited, but of the controls checked only the observation and
// the complement are open.
class CadastroLoteSomente61 : public CadastroLote {
protected:
    CadastroLoteSomente61() : CadastroLote(Comportamentos_Usuario({61})) {}
};

// Base of the search tests. It adds no behaviours to the data: the search builds a select and
// writes nothing, and the grant on CE is enough for reading.
class ProcuraLote : public RegistroTeste {
protected:
    ProcuraLote() : RegistroTeste(kLoteFixture) { session.server.grant({"CE"}); }
    Modals modals;
};

} // namespace

// ---- Opening and display ----

TEST_F(CadastroLote, SentencaInformada_AbreOLoteSemProcura_EExibeFornecedorCaminhaoEUnidade)
{
    auto w = lote("A", 123); // a search dialog would fail the test: none is scripted
    EXPECT_EQ(coluna(w->cdsCE_Lote_Cadastro, "ID_Lote"), QStringList({"123"}));
    // The number is padded to six digits after the series: A and 123 give A000123.
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->edtProduto->text(), "CHAPA 2,00 X 1200");
    EXPECT_EQ(w->edtQualidade->text(), "SAE 1008");
    EXPECT_EQ(w->edtOperacao_Entrada->text(), "Compra para Industrialização");
    // Supplier and owner come from the same table but show different columns: the supplier its
    // Nome_Fantasia, the owner on the next line its Razao_Social. Swapping them would still
    // display a plausible name.
    EXPECT_EQ(w->edtFornecedor->text(), "Usina Sul");
    EXPECT_EQ(w->edtPropr_Lote->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->lblUnidade->text(), "TON");
    // Reached in two steps: the lot points to gate record 900, which points to truck 50, and the
    // text joins plate and description with " - ".
    EXPECT_EQ(w->edtCaminhao->text(), "ABC1234 - TRUCK BAU");
    EXPECT_FALSE(w->edtEntrada_Caminhao->text().isEmpty());
    EXPECT_FALSE(w->edtTipo_Inspecao_Qualidade->isVisible()) << "the inspection of A123 is not pending";
    EXPECT_TRUE(w->dbedtObservacao_Lote->isVisible());
    EXPECT_FALSE(w->btnIncluir->isVisible());
    EXPECT_FALSE(w->btnExcluir->isVisible());
}

TEST_F(CadastroLote, LoteSemFornecedor_MostraProdutoUnidadeEProprietario)
{
    // P5 has NULL in ID_Fornecedor and ID_PT_Entrada_Saida. A query that demanded a matching
    // supplier or truck would lose the whole row, and with it the product, unit and owner checked
    // here.
    auto w = lote("P", 5);
    EXPECT_EQ(w->edtLote->text(), "P000005");
    EXPECT_EQ(w->edtProduto->text(), "CHAPA 2,00 X 1200");
    EXPECT_EQ(w->lblUnidade->text(), "TON");
    EXPECT_EQ(w->edtPropr_Lote->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->edtFornecedor->text(), "");
    EXPECT_EQ(w->edtCaminhao->text(), "");
}

TEST_F(CadastroLote, InspecaoPendente_MostraOTipo)
{
    // Inspection 1 of this lot has status 1, while the one of A123 has status 2 and stays hidden.
    // The text is the description of inspection type 2.
    auto w = lote("A", 125);
    EXPECT_TRUE(w->edtTipo_Inspecao_Qualidade->isVisible());
    EXPECT_EQ(w->edtTipo_Inspecao_Qualidade->text(), "Dimensional");
}

TEST_F(CadastroLote, PeloMenu_ProcuraFechadaSemFiltrar_ListaVazia_EFiltradaAbreOsLotes)
{
    // Both this script and the one for the first search are registered before open(), which runs
    // the register modally. The first search is closed without filtering, so the handler finds an
    // empty list; it then scripts a second search and runs it through btnFiltrar.
    modals.expect<TfrmCE_Lote_Cadastro>("TfrmCE_Lote_Cadastro", [&](TfrmCE_Lote_Cadastro &w) {
        EXPECT_TRUE(w.cdsCE_Lote_Cadastro.isEmpty());
        EXPECT_EQ(w.edtLote->text(), "");
        modals.expect<TfrmProcura_CE_Lote>("TfrmProcura_CE_Lote", [](TfrmProcura_CE_Lote &p) {
            // Lot 123 has the supplier number O'B-1 and lot 124 has OB-2. A quote left unescaped
            // would break the select, and a quote dropped would find 124 instead of 123.
            typeText(p.edtLote_Fornecedor, "O'B");
            click(&p, "btnFiltrar");
        });
        click(&w, "btnFiltrar");
        EXPECT_EQ(coluna(w.cdsCE_Lote_Cadastro, "ID_Lote"), QStringList({"123"})) << "the quote is searched literally";
        // Closes the register so that the modal open() can return to the test.
        w.reject();
    });
    modals.expect<TfrmProcura_CE_Lote>("TfrmProcura_CE_Lote", [](TfrmProcura_CE_Lote &p) { p.reject(); });
    vx::WindowRegistry::instance().open("TfrmCE_Lote_Cadastro", nullptr);
}

// ---- Rights ----

TEST_F(CadastroLoteSem54e61, SemDireito_AlteracaoInclusaoEExclusaoRecusadas)
{
    auto w = lote("A", 123);
    messages.expect(Information, "Usuário não tem permissão para efetuar alterações!");
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());

    messages.expect(Information, "Usuário não tem permissão para efetuar inclusões!");
    // btnIncluir is hidden, so the shortcut is the way to reach the inclusion; it has to pass the
    // same check of rights as a button would.
    pressKeys(w->edtLote, QKeySequence("Ctrl+I"));
    messages.verify();
    messages.expect(Information, "Usuário não tem permissão para exclusões!");
    pressKeys(w->edtLote, QKeySequence("Ctrl+D"));
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // Ctrl+D must stop at the refusal: the lot is counted in the database, not in the window's
    // list.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'A' AND ID_Lote = 123"), "1");
}

TEST_F(CadastroLoteSomente61, Somente61_ComplementoApenas)
{
    auto w = lote("A", 123);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    EXPECT_FALSE(w->btnProcura_Produto->isEnabled());
    EXPECT_FALSE(w->grpboxEntrada->isEnabled());
    // isEnabledTo looks at the control and its parents below the window, so the answer does not
    // depend on the state of the window itself.
    EXPECT_FALSE(w->dbedtOrdem_de_Corte_Materiais_Terceiros->isEnabledTo(w.get())) << "the controls rule wins";
    EXPECT_FALSE(w->grpboxMedidas->isEnabled());
    EXPECT_FALSE(w->edtVolume_da_Usina_Mat_Terceiros->isEnabled());
    EXPECT_TRUE(w->dbedtObservacao_Lote->isEnabled());
    EXPECT_TRUE(w->dbedtDescr_Compl_Lote->isEnabled());

    replaceText(w->dbedtDescr_Compl_Lote, "RETALHO");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(gravado("Descr_Compl_Lote", "A", 123), "RETALHO");
    // The type of product 77 has Descr_Editavel_CadProduto = 'S', so the lot's description is the
    // product's description, a space and the complement. It is rebuilt on saving, although the
    // user typed nothing but the complement.
    EXPECT_EQ(gravado("Descricao_Lote", "A", 123), "CHAPA 2,00 X 1200 RETALHO");
}

TEST_F(CadastroLote, Com54_TudoHabilitado_E141LiberaLoteDoFornecedor)
{
    auto w = lote("A", 123);
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->btnProcura_Produto->isEnabled());
    EXPECT_TRUE(w->grpboxMedidas->isEnabled());
    EXPECT_TRUE(w->edtNumero_Lote_Fornecedor->isEnabledTo(w.get()));
    EXPECT_TRUE(w->dbedtOrdem_de_Corte_Materiais_Terceiros->isEnabledTo(w.get()));
    EXPECT_FALSE(w->dblkpCQ_Tipo_Revestimento->isEnabled()) << "group 1 has no coating";
    // Cancelling must lock again what btnAlterar opened; otherwise fields could be typed in with
    // no edit in progress.
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->btnProcura_Produto->isEnabled());
    EXPECT_FALSE(w->dbedtOrdem_de_Corte_Materiais_Terceiros->isEnabledTo(w.get()));
}

// ---- Confirmation ----

TEST_F(CadastroLote, Tolerancias)
{
    // One row for each attempt: the lot, the edit to type in, the column to read back, the typed
    // value and what the database must hold afterwards. For a refused value, gravado is the
    // starting value, which proves that nothing was written.
    struct Caso {
        const char *serie;
        int lote;
        const char *edit;
        const char *coluna;
        const char *valor;
        const char *gravado;
        const char *mensagem; // nullptr: accepted
    };
    // The rows lie on both sides of each limit. Thickness 2.00 accepts 2.03 and refuses 2.05;
    // width 1200 accepts 1205 (+5) and refuses 1206; length 3000 accepts 3050 (+50) and refuses
    // 3051. For width 510, the sheet of subgroup 1 accepts 501 (-9) and refuses 500 (-10), while
    // the strip of subgroup 3 already refuses 501. A changed limit needs its pair of rows changed
    // together.
    const Caso casos[] = {
        {"A", 123, "edtEspessura", "Espessura_Lote", "2,03", "2.03", nullptr},
        {"A", 123, "edtEspessura", "Espessura_Lote", "2,05", "2", "Espessura não permitida!"},
        {"A", 123, "edtLargura", "Largura_Lote", "1205", "1205", nullptr},
        {"A", 123, "edtLargura", "Largura_Lote", "1206", "1200", "Largura não permitida"},
        {"A", 125, "edtLargura", "Largura_Lote", "501", "501", nullptr},
        {"A", 125, "edtLargura", "Largura_Lote", "500", "510", "Largura não permitida"},
        {"A", 126, "edtLargura", "Largura_Lote", "501", "510", "Largura não permitida"},
        {"A", 123, "edtComprimento", "Comprimento_Lote", "3050", "3050", nullptr},
        {"A", 123, "edtComprimento", "Comprimento_Lote", "3051", "3000", "Comprimento não permitido!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1%2 %3 %4").arg(QLatin1String(c.serie)).arg(c.lote).arg(QLatin1String(c.edit), QLatin1String(c.valor)).toStdString());
        // Puts the three lots back to their nominal measures before the window reads them. An
        // accepted row leaves its value behind, for instance a width of 1205 on lot 123, and the
        // later expectation of 1200 would then fail.
        session.server.exec(QStringLiteral("UPDATE CE_Lote SET Espessura_Lote = 2, Comprimento_Lote = 3000,"
                                           " Largura_Lote = CASE WHEN ID_Lote = 123 THEN 1200 ELSE 510 END WHERE ID_Lote IN (123, 125, 126);"));
        auto w = lote(c.serie, c.lote);
        click(w.get(), "btnAlterar");
        auto *edit = find<QLineEdit>(w.get(), QString::fromLatin1(c.edit));
        replaceText(edit, QString::fromLatin1(c.valor));
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refusal keeps the edit open with the typed value, so the user can correct it; an
        // accepted value ends the edit.
        EXPECT_EQ(w->Editando(), c.mensagem != nullptr);
        if (c.mensagem) {
            // After the message the focus goes to the field at fault, which tells the user which
            // measure to correct.
            EXPECT_EQ(QApplication::focusWidget(), edit);
        }
        EXPECT_EQ(gravado(c.coluna, c.serie, c.lote), QString::fromLatin1(c.gravado));
        if (w->Editando())
            click(w.get(), "btnCancelar");
    }
}

TEST_F(CadastroLote, LarguraDeLoteReservado_PedeOSaldo_AvisaUmaVez_EGrava)
{
    // The answer holds the lot under two owners: 300 with 2,5 reserved and 200 with none, and a
    // third party 400 without any product. One reserved quantity is enough for the warning, an
    // owner without products must not upset the reading, and the warning comes once for the lot,
    // not once per owner.
    session.server.reply(
        "SCE", "retornar_saldos_em_estoque",
        "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>3</id_almoxarifado>"
        "<terceiro><id_terceiro>300</id_terceiro><produto><id_produto>77</id_produto><lote><serie_lote>A</serie_lote>"
        "<id_lote>123</id_lote><saldo_lote>4,5</saldo_lote><qtde_reservada_lote>2,5</qtde_reservada_lote></lote></produto></terceiro>"
        "<terceiro><id_terceiro>200</id_terceiro><produto><id_produto>77</id_produto><lote><serie_lote>A</serie_lote>"
        "<id_lote>123</id_lote><saldo_lote>1</saldo_lote><qtde_reservada_lote>0</qtde_reservada_lote></lote></produto></terceiro>"
        "<terceiro><id_terceiro>400</id_terceiro></terceiro>"
        "</almoxarifado></retornar_saldos_em_estoque>");
    auto w = lote("A", 123);
    click(w.get(), "btnAlterar");
    // 1204 lies within the +5 allowed for a width of 1200, so the confirmation passes the
    // tolerance check and reaches the question of reservation.
    replaceText(w->edtLargura, "1204");
    messages.expect(Information, kReserva);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Comparing the whole list also proves that a single request was sent. Decimals travel with a
    // comma, and the lot is named by company, series and number.
    EXPECT_EQ(pedidosDeSaldo(),
              QStringList({"<retornar_saldos_em_estoque><id_empresa>1</id_empresa><saldo_atual_maior_que>0,001</saldo_atual_maior_que>"
                           "<saldo_atual_menor_que>9999,999</saldo_atual_menor_que><serie_lote>A</serie_lote><id_lote>123</id_lote>"
                           "</retornar_saldos_em_estoque>"}));
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(gravado("Largura_Lote", "A", 123), "1204");
    // The fixture leaves ID_Resp_Modif_Lote unset, so the value comes from this save.
    EXPECT_EQ(gravado("ID_Resp_Modif_Lote", "A", 123), "1");
}

TEST_F(CadastroLote, SomenteObservacao_NaoPedeSaldo)
{
    auto w = lote("A", 123);
    click(w.get(), "btnAlterar");
    w->dbedtObservacao_Lote->setFocus();
    w->dbedtObservacao_Lote->setPlainText(QStringLiteral("CONFERIDO"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // A change to the observation alone saves without asking for the balance, so no reservation
    // warning can arise from it.
    EXPECT_TRUE(pedidosDeSaldo().isEmpty());
    EXPECT_EQ(gravado("Observacao_Lote", "A", 123), "CONFERIDO");
}

TEST_F(CadastroLote, GalvanizadoSemRevestimento_Recusado)
{
    // The coating of this lot is two spaces and its protective is filled in. Blanks count as not
    // informed, and one of the two missing is enough for the refusal.
    auto w = lote("A", 127);
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->dblkpCQ_Tipo_Revestimento->isEnabled());
    EXPECT_TRUE(w->dblkpCE_Tipo_Protetivo->isEnabled());
    messages.expect(Information, "O Tipo de Revestimento e Protetivo devem ser informados para Produtos Zincados ou Galvalumes!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
}

TEST_F(CadastroLote, TipoComDescricaoFixa_MontaPelasMedidasDoLote_ComRevestimentoProtetivoEComplemento)
{
    auto w = lote("A", 124);
    click(w.get(), "btnAlterar");
    // The product's nominal width is 1200. The width of 1203 is within tolerance and differs from
    // it, so the description shows which of the two measures was used.
    replaceText(w->edtLargura, "1203");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    // The type of product 80 has Descr_Editavel_CadProduto = 'N', so the text is built from the
    // measures and not copied from the product. The expected value calls the shared
    // Montar_Descricao_Produto, so this test guards the arguments and the order of what follows:
    // coating code, short code of the protective (OL, not Oleado), complement.
    const QString esperado =
        Montar_Descricao_Produto(1, QStringLiteral("SAE 1020"), QStringLiteral("CHAPA GALV"), vx::Decimal::fromString(u"0.95"),
                                 vx::Decimal(1203), vx::Decimal(3000), {}, {}, {}, {}, QStringLiteral("N"), true)
        + QStringLiteral(" Z275 OL complemento");
    EXPECT_EQ(gravado("Descricao_Lote", "A", 124), esperado);
    // Guards against both sides agreeing on a text without the lot's own width.
    EXPECT_TRUE(esperado.contains(QLatin1String("1203"))) << esperado.toStdString();
}

TEST_F(CadastroLote, ProdutoDeOutroGrupo_LimpaRevestimentoEProtetivo_EMudaAQualidade)
{
    // Fixes the time that the save writes to Data_Modif_Qualid_Mat; it must stay alive until the
    // confirmation, or the exact comparison below could not hold.
    FixedClock clock(QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    auto w = lote("A", 124);
    click(w.get(), "btnAlterar");
    modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &p) {
        EXPECT_TRUE(p.Procura_Com_Grid);
        EXPECT_TRUE(p.Permitir_Alteracao_Qualidade);
        // The register passes the current product on as a suggestion, and the search keeps its
        // type locked, so the dialog starts from type 11 and SAE 1020.
        EXPECT_EQ(p.Produto_Sugerido.ID_Tipo_Produto, 11);
        EXPECT_EQ(p.Produto_Sugerido.Descricao_Qualidade_Material, "SAE 1020");
        EXPECT_FALSE(p.dblkpTipo_Produto->isEnabled());
        // Plays the user's choice: the record left in cdsCE_Produto when the dialog is accepted is
        // the product that the register takes over.
        Reabrir_Tabela(p.cdsCE_Produto, QStringLiteral("Select * From CE_Produto Where ID_Produto = 77"));
        p.accept();
    });
    click(w.get(), "btnProcura_Produto");
    EXPECT_EQ(w->edtProduto->text(), "CHAPA 2,00 X 1200");
    // The coating follows the group of the new product at once, before any saving: product 77 is
    // of group 1.
    EXPECT_FALSE(w->dblkpCQ_Tipo_Revestimento->isEnabled());
    // The new product's nominal thickness and width.
    messages.expect(Information, "Espessura não permitida!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Changing the product leaves the lot's measures alone, so 0.95 was checked against the new
    // nominal 2.00 and refused. A thickness of 2 clears that; the width of 1203 would already pass
    // against 1200.
    replaceText(w->edtEspessura, "2");
    replaceText(w->edtLargura, "1200");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    EXPECT_EQ(gravado("ID_Produto", "A", 124), "77");
    // Coating and protective are emptied in the saved row as well, not merely disabled on the
    // screen. Left behind, Z275 and OL would describe a sheet that has neither.
    EXPECT_EQ(gravado("Cod_Tipo_Revestimento", "A", 124), "");
    EXPECT_EQ(gravado("ID_Tipo_Protetivo", "A", 124), "");
    // The quality follows the product, from 6 to 5, and this change of quality is what goes with
    // the date checked next.
    EXPECT_EQ(gravado("ID_Qualid_Material", "A", 124), "5");
    EXPECT_EQ(gravado("Data_Modif_Qualid_Mat", "A", 124), "2024-05-02 09:30:00");
    // The new type takes its description from the product, and the coating and protective are gone
    // from the text, while the lot's own complement survives the exchange.
    EXPECT_EQ(gravado("Descricao_Lote", "A", 124), "CHAPA 2,00 X 1200 complemento");
}

TEST_F(CadastroLote, ProdutoSucata_NaoPodeSerTrocado)
{
    // The product of this lot belongs to group 6 through its type 13, and the refusal looks at the
    // product the lot has now, before a new one is chosen.
    auto w = lote("A", 128);
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Não é permitida a alteração de Produtos do Grupo Sucata!");
    click(w.get(), "btnProcura_Produto"); // no product search is scripted: none may open
    messages.verify();
}

// ---- Windows of the lot ----

TEST_F(CadastroLote, Botoes_AbremAsJanelasDoLotePorPropriedades)
{
    // Ties a button to the class name it opens and to the properties that the opened window must
    // have received. Only these names connect the two sides, so a renamed property shows up here
    // and not when compiling.
    struct Caso {
        const char *botao, *classe;
        std::vector<std::pair<const char *, QVariant>> propriedades;
    };
    // The property names differ between windows: the number goes as ID_Lote, Lote or
    // ID_Lote_Atual. For the reservation, Lote is a whole record, written here with its members in
    // alphabetical order because QVariantMap sorts its keys.
    const Caso casos[] = {
        {"btnRastreamento_Qualidade", "TfrmCE_Rastreamento_Qualidade", {{"ID_Qualid_Material", 5}, {"Serie_Lote", "A"}, {"ID_Lote", 123}}},
        {"btnRastreamento", "TfrmCE_Rastreamento", {{"Serie_Lote", "A"}, {"Lote", 123}}},
        {"btnMovimento", "TfrmCE_Movimento", {{"ID_Empresa", 1}, {"Serie_Lote", "A"}, {"ID_Lote", 123}, {"Rastreamento_Solicitado", true}}},
        {"btnCertificado_de_Qualidade", "TfrmCQ_Certificado", {{"Serie_Lote", "A"}, {"ID_Lote", 123}}},
        {"btnCE_Lote_Reserva", "TfrmCE_Consulta_Lote_Reserva", {{"Lote", "ID_Almoxarifado=0;ID_Lote=123;ID_Terceiro=0;Qtde_Reservada=0;Serie_Lote=A"}}},
        {"btnLote_Comprimento", "TfrmCE_Lote_Comprimento", {{"Serie_Lote_Atual", "A"}, {"ID_Lote_Atual", 123}}},
    };
    auto w = lote("A", 123);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.botao);
        // The windows of the stock area are registered; the others answer "not available".
        const bool registrada = vx::WindowRegistry::instance().has(QString::fromLatin1(c.classe));
        {
            // Takes the place of the real window for this inner block. Whether the class was
            // registered is asked before this line, since the substitute itself makes the class
            // available; after the block the button meets the registry as it was.
            JanelaSubstituta janela(QString::fromLatin1(c.classe));
            modals.expect(QString::fromLatin1(c.classe), [&](QWidget &j) {
                for (const auto &[nome, valor] : c.propriedades) {
                    // A record comes as one map property: its members as "name=value;...".
                    const QVariant v = j.property(nome);
                    // For a plain property toMap() gives an empty map, so the loop below adds
                    // nothing and the comparison falls back to the text of the value.
                    const QVariantMap registro = v.toMap();
                    QStringList membros;
                    for (auto it = registro.cbegin(); it != registro.cend(); ++it)
                        membros << it.key() + "=" + it.value().toString();
                    // Both sides are compared as text, so the number 123 matches whether the
                    // property holds an integer or a string. A property that was not set reads as
                    // "" and fails.
                    EXPECT_EQ(v.typeId() == QMetaType::QVariantMap ? membros.join(";") : v.toString(), valor.toString()) << nome;
                }
                // Changes the lot in the database while the opened window is still up. The
                // register can show MUDOU afterwards only if it read the lot again on return.
                session.server.exec("UPDATE CE_Lote SET Descr_Compl_Lote = 'MUDOU' WHERE ID_Lote = 123;");
            });
            click(w.get(), c.botao);
            modals.verify();
            EXPECT_EQ(w->cdsCE_Lote_Cadastro.fieldByName("Descr_Compl_Lote")->asString(), "MUDOU") << "refreshed on return";
            EXPECT_EQ(w->edtLote->text(), "A000123");
            // Takes the mark away again, so that the next button has to prove its own refresh and
            // cannot pass on the value left by this one.
            session.server.exec("UPDATE CE_Lote SET Descr_Compl_Lote = NULL WHERE ID_Lote = 123;");
        }
        // A registered class would open its real window on a second click, for which no script
        // exists; the message is tested for the others.
        if (registrada)
            continue;
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        click(w.get(), c.botao);
        messages.verify();
    }
}

TEST_F(CadastroLote, JanelaAbertaDuranteACorrecao_NaoDescartaAsAlteracoes)
{
    auto w = lote("A", 123);
    click(w.get(), "btnAlterar");
    replaceText(w->dbedtDescr_Compl_Lote, "EM CURSO");
    // Leaving the edit passes the typed text to the dataset, so there is a pending change at stake
    // when the other window opens.
    leave(w->dbedtDescr_Compl_Lote);
    modals.expect("TfrmCE_Rastreamento", [](QWidget &) {});
    click(w.get(), "btnRastreamento");
    modals.verify();
    EXPECT_TRUE(w->Editando());
    // The refresh on return must be skipped while editing: reading the lot again would replace EM
    // CURSO with the NULL from the database.
    EXPECT_EQ(w->cdsCE_Lote_Cadastro.fieldByName("Descr_Compl_Lote")->asString(), "EM CURSO");
}

TEST_F(CadastroLote, ServidorRecusaSemOMenu)
{
    // Removes the grant made by the fixture's constructor. It has to come before the next grant,
    // which would otherwise be deleted too.
    session.server.exec("DELETE FROM CA_Modulo_Menu_Entidade;");
    session.server.grant({"CE"}); // the stock menu itself: its windows read, none of its items writes
    auto w = lote("A", 123);
    // The behaviours 54 and 61 are still in place, so the window allows the edit; the refusal
    // comes from the server when the change is sent.
    click(w.get(), "btnAlterar");
    replaceText(w->dbedtDescr_Compl_Lote, "SEM MENU");
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The failed save keeps the edit open, so the text is not lost, and the lot in the database
    // keeps its NULL complement.
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(gravado("Descr_Compl_Lote", "A", 123), "");
}

// ---- Lot search ----

TEST_F(ProcuraLote, Vazia_PedeCriterio_FocoNoLote_ContinuaAberta)
{
    TfrmProcura_CE_Lote w(&session.main());
    showWindow(&w);
    // Moves the focus away from the lot first; otherwise the later check could pass without the
    // window having moved it.
    w.edtLote_Fornecedor->setFocus();
    messages.expect(Information, "Obrigatório informar algum critério de seleção !");
    click(&w, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.edtLote);
    EXPECT_EQ(w.Sentenca_SQL, "");
}

TEST_F(ProcuraLote, Criterios_MontamASentenca)
{
    // preencher fills in the criteria on a window already shown, and condicoes is the text
    // expected after the fixed start of the select, empty when the criterion adds nothing.
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_CE_Lote &)> preencher;
        QString condicoes;
    };
    // Some rows look odd but are rules. A0 still becomes a condition on lot 0 and is not ignored.
    // A final date runs to 23:59:59, so lot 123, entered on 2016-01-31 at 17:00, is included. A
    // range with one end missing is accepted as a criterion yet adds no condition, so the select
    // covers the whole company. Numbers are written with a point, as 1199.5. A lot without balance
    // rows has a NULL sum and is left out by "> 0".
    const Caso casos[] = {
        {"lote normalizado", [](TfrmProcura_CE_Lote &w) { typeText(w.edtLote, "a12"); }, " and A.Serie_Lote = 'A' and A.ID_Lote = 12"},
        {"lote inválido", [](TfrmProcura_CE_Lote &w) { typeText(w.edtLote, "A0"); }, " and A.Serie_Lote = 'A' and A.ID_Lote = 0"},
        {"somente data final", [](TfrmProcura_CE_Lote &w) { w.edtData_Final->setDate(QDate(2016, 1, 31)); },
         " and A.Data_Entrada_Lote <= '20160131 23:59:59'"},
        {"faixa de espessura incompleta", [](TfrmProcura_CE_Lote &w) { w.edtEspessura_Inicial->setValue(vx::Decimal(2)); }, ""},
        {"faixa de largura",
         [](TfrmProcura_CE_Lote &w) {
             w.edtLargura_Inicial->setValue(vx::Decimal::fromString(u"1199.5"));
             w.edtLargura_Final->setValue(vx::Decimal(1201));
         },
         " and A.Largura_Lote Between 1199.5 and 1201"},
        {"série da nota e certificado",
         [](TfrmProcura_CE_Lote &w) {
             w.edtSerie_NF->setValue(vx::Decimal(1));
             w.cbCertificado->setCurrentText(QStringLiteral("Não"));
         },
         " and RTrim(A.Serie_NF_Recebimento) = '1' and A.Certif_Qualid_Acompanha = 'N'"},
        {"saldo positivo", [](TfrmProcura_CE_Lote &w) { w.cbApenas_com_Saldo_Positivo->setChecked(true); },
         " and (Select Sum(S.Saldo_Atual_Lote) From CE_Lote_Saldo S Where S.ID_Empresa = A.ID_Empresa and S.Serie_Lote = A.Serie_Lote"
         " and S.ID_Lote = A.ID_Lote) > 0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new window for each case, because criteria add up and those of the previous case would
        // enter the select.
        TfrmProcura_CE_Lote w(&session.main());
        showWindow(&w);
        c.preencher(w);
        click(&w, "btnFiltrar");
        EXPECT_EQ(w.result(), QDialog::Accepted);
        // The comparison is exact, down to the two spaces before From and the alias A, on which
        // the added conditions rely.
        EXPECT_EQ(w.Sentenca_SQL, "Select *  From CE_Lote A Where A.ID_Empresa = 1" + c.condicoes);
        // The select can also be read by property name, which serves a caller that knows the
        // window just as a QWidget.
        EXPECT_EQ(w.property("Sentenca_SQL").toString(), w.Sentenca_SQL);
    }
}

TEST_F(ProcuraLote, LoteDigitado_NormalizadoAoSair)
{
    TfrmProcura_CE_Lote w(&session.main());
    showWindow(&w);
    typeText(w.edtLote, "a12");
    // Leaving the edit triggers the normalising: a12 becomes series A and number 12, shown apart
    // in two edits and together as A000012.
    leave(w.edtLote);
    EXPECT_EQ(w.edtLote->text(), "A000012");
    EXPECT_EQ(w.edtSerie_Lote->text(), "A");
    EXPECT_EQ(w.edtID_Lote->text(), "12");
}

TEST_F(ProcuraLote, FornecedorEProprietario_PelaProcuraDeTerceiros)
{
    // Stands in for the third-party search during all three clicks, so it has to outlive the last
    // of them.
    JanelaSubstituta busca("TfrmProcura_Terceiro_Grid");
    TfrmProcura_CE_Lote w(&session.main());
    showWindow(&w);
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        // The supplier button preselects type 2 and offers types 2 and 3. The answer comes back
        // the same way, through properties set before the dialog is accepted.
        EXPECT_EQ(j.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        EXPECT_EQ(j.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3}));
        j.setProperty("ID_Terceiro_Selecionado", 200);
        j.setProperty("Razao_Social_Terceiro_Selecionado", "Usina Siderúrgica do Sul S.A.");
        accept(j);
    });
    click(&w, "btnFornecedor");
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 300);
        j.setProperty("Razao_Social_Terceiro_Selecionado", "Vandrelux Aços Planos Ltda");
        accept(j);
    });
    click(&w, "btnProprietario_Lote");
    // A cancelled search must leave both the stored id and the displayed name as they were; the
    // select below still carries 200.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) { reject(j); });
    click(&w, "btnFornecedor"); // cancelled: the supplier stays
    EXPECT_EQ(w.edtRazao_Social->text(), "Usina Siderúrgica do Sul S.A.");
    EXPECT_EQ(w.edtProprietario_Lote->text(), "Vandrelux Aços Planos Ltda");
    click(&w, "btnFiltrar");
    // The edits show names, but the select compares ids, so two third parties with the same name
    // would not be confused.
    EXPECT_EQ(w.Sentenca_SQL, "Select *  From CE_Lote A Where A.ID_Empresa = 1 and A.ID_Fornecedor = 200 and A.Proprietario_Lote = 300");
}

TEST_F(ProcuraLote, Qualidade_SemGrupoRecusada_ComGrupoPelaArvore)
{
    TfrmProcura_CE_Lote w(&session.main());
    showWindow(&w);
    // The tree of qualities is opened for one group, so without a group both quality buttons stop
    // at a message; no dialog is scripted at this point.
    messages.expect(Information, "Antes de escolher a Qualidade escolha o Grupo do Produto!!!");
    click(&w, "btnBuscarQualidade");
    messages.expect(Information, "Antes de escolher a Qualidade Inicial escolha o Grupo do Produto!!!");
    click(&w, "btnBuscarQualidade_Inicial");
    messages.verify();

    JanelaSubstituta arvore("TfrmArvore_de_Qualidades");
    // The choice in the combo supplies the ID_Grupo_Produto = 1 that the tree receives.
    escolher(w.dblkpGrupo_Produto, "Laminados a Frio");
    EXPECT_EQ(w.dblkpGrupo_Produto->findText("Não Produtivos"), -1) << "group 7 is not offered";
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Empresa_do_Filtro").toInt(), 1);
        EXPECT_EQ(j.property("ID_Grupo_Produto").toInt(), 1);
        EXPECT_FALSE(j.property("Nao_Permitir_Selecao_de_Grupo").toBool());
        EXPECT_TRUE(j.property("Permitir_Selecao_de_SubGrupo").toBool());
        j.setProperty("ID_Qualidade_Material_Grupo", 1);
        j.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", "SAE 1008");
        j.setProperty("ID_Qualidade_Material", 5);
        accept(j);
    });
    click(&w, "btnBuscarQualidade");
    EXPECT_EQ(w.edtDescricao_Qualidade->text(), "SAE 1008");
    click(&w, "btnFiltrar");
    // The chosen group stays a criterion beside the quality. It is reached from the lot through
    // product and type inside an Exists, so the outer select still returns plain rows of CE_Lote,
    // one for each lot.
    EXPECT_EQ(w.Sentenca_SQL, "Select *  From CE_Lote A Where A.ID_Empresa = 1 and A.ID_Qualid_Material = 5"
                              " and Exists (Select 1 From CE_Produto P, CE_Tipo_Produto T, CE_Grupo_Produto G"
                              " Where P.ID_Produto = A.ID_Produto and T.ID_Tipo_Produto = P.ID_Tipo_Produto"
                              " and G.ID_Grupo_Produto = T.ID_Grupo_Produto and G.ID_Grupo_Produto = 1)");
    // Runs the select to prove that the server accepts it. The six lots are A123, A125, A126, P5,
    // A12 and A13; A124 and A127 have quality 6 and A128 has none. replace() alters Sentenca_SQL
    // itself, so a check on the original text has to come before this line.
    EXPECT_EQ(session.server.query(w.Sentenca_SQL.replace(QLatin1String("Select *"), QLatin1String("Select A.ID_Lote"))).rows.size(), 6u);
}
