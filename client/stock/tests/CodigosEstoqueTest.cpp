// The stock code registers: each member opened by its class name over its base select, the
// filter, who gives the code and where the focus goes, the lot series' letters, final date
// and undeletable rows, the unit conversion's product, and the rights the server asks for.

#include "client/shell/UfrmFiltrar.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Cadastro_Codigo.h"
#include "client/stock/UfrmCE_Conversao_Unidade.h"
#include "client/stock/UfrmCE_Lote_Serie.h"
#include "client/stock/UfrmCE_Procura_Produto.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// The rows of company 2 are there to be left out: its two lot series, product 6 and that product's
// conversion. Company 1 starts with no lot series, and the two Pareto status tables and the
// document types stay empty. Characteristic 7 is inserted before 3, so the list has to be sorted
// to show 3, 7.
const QString kCodigosFixture = QStringLiteral(R"(
INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao) VALUES (4, 1, 'Rua 4');
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (21, 'Transferência entre almoxarifados', 'TRANSFERENCIA'), (36, 'Ajuste de inventário', 'AJUSTE');
INSERT INTO CE_Tipo_Lote (ID_Tipo_Lote, Descricao_Tipo_Lote) VALUES (1, 'Matéria-prima');
INSERT INTO CE_Tipo_Caracteristica_Lote (ID_Tipo_Caracteristica_Lote, Descr_Tipo_Caracteristica_Lote, ID_Empresa) VALUES
  (7, 'Planicidade', 1), (3, 'Borda', 1);
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES
  (1, 'OL', 'Oleado'), (2, 'SO', 'Sem óleo');
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie) VALUES
  (2, 'A', '2015-01-01 00:00:00'), (2, 'B', '2015-01-01 00:00:00');
INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade) VALUES (1, 'KG', 'Quilograma'), (1, 'PC', 'Peça');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (7, 'Não Produtivos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (70, 1, 7, 12, 'Material de Consumo');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Produto_Disponivel) VALUES
  (4, 1, 70, 'BOBINA SAE 1008', 'S'), (5, 1, 70, 'CHAPA SAE 1020', 'S'), (6, 2, 70, 'CHAPA DA FILIAL', 'S');
INSERT INTO CE_Conversao_Unidade (ID_Empresa, Codigo_Unidade, ID_Produto, Expr_Conversao_Unidade) VALUES
  (1, 'KG', 4, 'QTDE * 1000'), (1, 'PC', 5, 'QTDE / 12'), (2, 'KG', 6, 'QTDE');
)");

// These are menu names, which do not always match the table they open for writing: CE_Localizacoes
// covers CE_Localizacao, CE_Documentos_Movimentacao covers CE_Tipo_Documento and CE_Expressoes
// covers CE_Conversao_Unidade. The rights test at the end pairs each table with its menu.
const QStringList kMenusCodigos = {"CE_Localizacoes", "CE_Tipo_Movimento", "CE_Status_Pareto", "CE_Status_Pareto_Potencial",
                                   "CE_Documentos_Movimentacao", "CE_Tipo_Lote", "CE_Lote_Serie",
                                   "CE_Tipo_Caracteristica_Lote", "CE_Tipo_Protetivo", "CE_Expressoes"};

class CodigosEstoque : public RegistroTeste {
protected:
    CodigosEstoque() : RegistroTeste(kCodigosFixture) { session.server.grant(kMenusCodigos); }

    // Opens the member through the registry, as the menu does, and runs the script on it.
    template <class W = TfrmCE_Cadastro_Codigo>
    void abrir(const QString &classe, const std::type_identity_t<std::function<void(W &)>> &roteiro)
    {
        // The window is closed here after the script, so scripts need no reject() of their own. A
        // failed ASSERT inside a script returns from that script only, and the window still
        // closes. The std::type_identity_t in the signature keeps W from being deduced from the
        // lambda: it is the default class unless the call names another.
        Modals modals;
        modals.expect<W>(classe, [&](W &w) {
            roteiro(w);
            w.reject();
        });
        vx::WindowRegistry::instance().open(classe, nullptr);
    }

    // QWidget::focusWidget() gives the child that last took the focus within this window, even
    // when the window itself is not the active one, which makes it dependable in a test run.
    static QWidget *foco(QWidget &w) { return w.focusWidget(); }
};

// What one member must show when opened: linhas holds the values of the field coluna, in row
// order, and an empty list means that no row is expected.
struct MembroEsperado {
    const char *classe;
    const char *titulo;
    const char *sentenca;
    const char *coluna;
    QStringList linhas;
};

} // namespace

// Runs every member through the same checks, so a new member needs only a new row in the table.
TEST_F(CodigosEstoque, CadaMembro_AbrePeloNomeDaClasse_ComSuaSentencaBase)
{
    // The empty list for the lot series is not for lack of rows: the fixture has two, both of
    // company 2, and the select asks for company 1. In the same way the conversions show products
    // 4 and 5 but not 6.
    const MembroEsperado membros[] = {
        {"TfrmCE_Localizacao", "Cadastro de Localizações", "Select * From CE_Localizacao", "ID_Localizacao", {"4"}},
        {"TfrmCE_Tipo_Movimento", "Cadastro de Tipos de Movimento", "Select * From CE_Tipo_Movimento", "ID_Tipo_Movimento",
         {"21", "36"}},
        {"TfrmCE_Status_Pareto", "Cadastro de Tipos de Status de Pareto", "Select * From CE_Status_Pareto", "ID_Status_Pareto", {}},
        {"TfrmCE_Status_Pareto_Potencial", "Cadastro de Tipos de Status de Pareto (Potencial)",
         "Select * From CE_Status_Pareto_Potencial", "ID_Status_Pareto_Potencial", {}},
        {"TfrmCE_Tipo_Documento", "Tipos de Documentos de Movimentação de Estoque", "Select * From CE_Tipo_Documento",
         "ID_Tipo_Documento", {}},
        {"TfrmCE_Tipo_Lote", "Cadastro de Tipos de Lotes", "Select * From CE_Tipo_Lote", "ID_Tipo_Lote", {"1"}},
        {"TfrmCE_Lote_Serie", "Cadastro de Séries de Lote", "Select * From CE_Lote_Serie Where ID_Empresa = 1 Order By Serie_Lote",
         "Serie_Lote", {}},
        {"TfrmCE_Tipo_Caracteristica_Lote", "Tipos de Características de Lotes",
         "Select * From CE_Tipo_Caracteristica_Lote Order By ID_Tipo_Caracteristica_Lote", "ID_Tipo_Caracteristica_Lote", {"3", "7"}},
        {"TfrmCE_Tipo_Protetivo", "Cadastro de Tipo de Protetivo", "Select * From CE_Tipo_Protetivo", "Sigla_Tipo_Protetivo",
         {"OL", "SO"}},
        {"TfrmCE_Conversao_Unidade", "Cadastro de Expressões para Conversão de Unidade",
         "Select * From CE_Conversao_Unidade Where ID_Empresa = 1", "ID_Produto", {"4", "5"}},
    };
    for (const MembroEsperado &m : membros) {
        SCOPED_TRACE(m.classe);
        abrir(m.classe, [&](TfrmCE_Cadastro_Codigo &w) {
            // The object name is the class name without its leading T: TfrmCE_Tipo_Lote gives
            // frmCE_Tipo_Lote.
            EXPECT_EQ(w.objectName(), QString::fromLatin1(m.classe).mid(1));
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(m.titulo));
            EXPECT_EQ(w.Sentenca_SQL_Padrao, m.sentenca);
            // The text must have reached the dataset as well as the window's own field, since the
            // dataset is what fetches the rows.
            EXPECT_EQ(w.cdsCadastro.commandText(), m.sentenca);
            EXPECT_EQ(coluna(w.cdsCadastro, m.coluna), m.linhas);
        });
    }
}

// Sentenca_SQL_Padrao is the fixed base and Sentenca_SQL_Atual the select in force. Filtering
// changes only the second, and leaving the filter dialog without filtering makes the two equal
// again.
TEST_F(CodigosEstoque, Filtro_ReabreComACondicao_FecharSemFiltrarVoltaASentencaBase)
{
    struct Caso {
        const char *classe;
        const char *campo;
        const char *texto;
        const char *coluna;
        QStringList filtradas;
        QStringList todas;
    };
    // The texts are typed in lower case while the rows hold AJUSTE and SO, and they still have to
    // match. Each filter leaves one of the two rows, so both a filter that does nothing and one
    // that finds nothing would fail.
    const Caso casos[] = {
        {"TfrmCE_Tipo_Movimento", "Descrição Resumida", "ajuste", "ID_Tipo_Movimento", {"36"}, {"21", "36"}},
        {"TfrmCE_Tipo_Protetivo", "Sigla", "so", "ID_Tipo_Protetivo", {"2"}, {"1", "2"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        abrir(c.classe, [&](TfrmCE_Cadastro_Codigo &w) {
            // A second set of expectations, nested in the window's script, because the filter
            // dialog opens on top of a window that is still open. One dialog is expected before
            // each click on the filter button.
            Modals filtro;
            filtro.expect<TfrmFiltrar>("TfrmFiltrar", [&](TfrmFiltrar &f) {
                escolher(f.cbFiltro1, QString::fromUtf8(c.campo));
                typeText(f.edtTexto1, c.texto);
                click(&f, "btnFiltrar");
            });
            click(&w, "btnFiltrar");
            // Without this check the next line would also pass if the filter had changed nothing.
            EXPECT_NE(w.Sentenca_SQL_Atual, w.Sentenca_SQL_Padrao);
            EXPECT_EQ(w.cdsCadastro.commandText(), w.Sentenca_SQL_Atual);
            EXPECT_EQ(coluna(w.cdsCadastro, c.coluna), c.filtradas);

            // The dialog is dismissed while a filter is in force, so getting all the rows back
            // shows that the condition was dropped and not kept.
            filtro.expect<TfrmFiltrar>("TfrmFiltrar", [](TfrmFiltrar &f) { f.reject(); });
            click(&w, "btnFiltrar");
            EXPECT_EQ(w.Sentenca_SQL_Atual, w.Sentenca_SQL_Padrao);
            EXPECT_EQ(w.cdsCadastro.commandText(), w.Sentenca_SQL_Padrao);
            EXPECT_EQ(coluna(w.cdsCadastro, c.coluna), c.todas);
        });
    }
}

// The location's code is never typed: the field stays closed while browsing, on insert, after the
// save and on edit.
TEST_F(CodigosEstoque, Localizacao_CodigoNuncaHabilitado_ServidorNumera)
{
    abrir("TfrmCE_Localizacao", [&](TfrmCE_Cadastro_Codigo &w) {
        ASSERT_NE(w.edtCodigo, nullptr);
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        click(&w, "btnIncluir");
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        typeText(&w, "dbedtDescricao_Localizacao", "Patio");
        click(&w, "btnconfirmar");
        // An ASSERT, because the comparison that follows only makes sense for a row that was
        // saved.
        ASSERT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        // The number given by the server must be back in the window's row without reopening it, or
        // the window would go on with a row whose key it does not know.
        EXPECT_EQ(w.cdsCadastro.fieldByName("ID_Localizacao")->asString(),
                  servidor("SELECT ID_Localizacao FROM CE_Localizacao WHERE Descricao_Localizacao = 'Patio'"));
        click(&w, "btnAlterar");
        EXPECT_FALSE(w.edtCodigo->isEnabled());
    });
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM CE_Localizacao WHERE Descricao_Localizacao = 'Patio'"), "1");
    // Code 4 is the fixture's own location, so the new row must have been given another one.
    EXPECT_NE(servidor("SELECT ID_Localizacao FROM CE_Localizacao WHERE Descricao_Localizacao = 'Patio'"), "4");
}

TEST_F(CodigosEstoque, CodigoDigitadoSomenteNaInclusao_DuplicadoRecusadoPeloServidor)
{
    // Four windows that share one rule: the code can be typed during insert only.
    for (const char *classe : {"TfrmCE_Tipo_Movimento", "TfrmCE_Status_Pareto", "TfrmCE_Status_Pareto_Potencial",
                               "TfrmCE_Tipo_Caracteristica_Lote"}) {
        SCOPED_TRACE(classe);
        abrir(classe, [&](TfrmCE_Cadastro_Codigo &w) {
            ASSERT_NE(w.edtCodigo, nullptr);
            EXPECT_FALSE(w.edtCodigo->isEnabled());
            click(&w, "btnIncluir");
            EXPECT_TRUE(w.edtCodigo->isEnabled());
            click(&w, "btnCancelar");
            EXPECT_FALSE(w.edtCodigo->isEnabled());
            // The two Pareto status tables are empty in the fixture, so they have no row to edit;
            // movement types and characteristics go through the edit step.
            if (!w.cdsCadastro.isEmpty()) {
                click(&w, "btnAlterar");
                EXPECT_FALSE(w.edtCodigo->isEnabled());
                pressKey(&w, Qt::Key_Escape);
            }
        });
    }

    // A movement type typed on insert; the same code again is refused by the key.
    abrir("TfrmCE_Tipo_Movimento", [&](TfrmCE_Cadastro_Codigo &w) {
        click(&w, "btnIncluir");
        typeText(w.edtCodigo, "37");
        typeText(&w, "dbedtDescricao_Tipo_Movimento", "Ajuste de saida");
        typeText(&w, "dbedtDescricao_Resu_Tipo_Movto", "SAIDA");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);

        click(&w, "btnIncluir");
        // Code 21 is already in the fixture, whereas 37 above was free.
        typeText(w.edtCodigo, "21");
        typeText(&w, "dbedtDescricao_Tipo_Movimento", "Outra");
        typeText(&w, "dbedtDescricao_Resu_Tipo_Movto", "OUTRA");
        // The server's text (the test server's database names the key), then the base window's.
        messages.expect(Information, "UNIQUE constraint failed: CE_Tipo_Movimento.ID_Tipo_Movimento")
            .expect(Information, "Impossível efetuar alterações");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(w.Atualizacao_OK);
        // The window leaves the typed row in edit, so the script has to cancel with Esc before it
        // closes.
        EXPECT_TRUE(w.Editando()) << "the refused row stays open to correction";
        pressKey(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(servidor("SELECT Descricao_Resu_Tipo_Movto FROM CE_Tipo_Movimento WHERE ID_Tipo_Movimento = 37"), "SAIDA");
    // The refused insert must not have overwritten the row that owned the code: it keeps
    // TRANSFERENCIA and not OUTRA.
    EXPECT_EQ(servidor("SELECT Descricao_Resu_Tipo_Movto FROM CE_Tipo_Movimento WHERE ID_Tipo_Movimento = 21"), "TRANSFERENCIA");
}

TEST_F(CodigosEstoque, FocoNaInclusaoENaAlteracao_PorBotaoETecla)
{
    struct Caso {
        const char *classe;
        const char *inclusao;  // control focused by insert (button and Ctrl+I)
        const char *alteracao; // by edit (button and Ctrl+A)
        const char *teclaInclusao;
    };
    const Caso casos[] = {
        {"TfrmCE_Tipo_Lote", "dbedtID_Tipo_Lote", "dbedtID_Tipo_Lote", "dbedtID_Tipo_Lote"},
        {"TfrmCE_Tipo_Protetivo", "dbedtID_Tipo_Protetivo", "dbedtID_Tipo_Protetivo", "dbedtID_Tipo_Protetivo"},
        {"TfrmCE_Tipo_Caracteristica_Lote", "dbedtID_Tipo_Caracteristica_Lote", "dbedtDescr_Tipo_Caracteristica_Lote",
         "dbedtDescr_Tipo_Caracteristica_Lote"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        abrir(c.classe, [&](TfrmCE_Cadastro_Codigo &w) {
            click(&w, "btnIncluir");
            EXPECT_EQ(foco(w), find<QWidget>(&w, c.inclusao));
            // Esc returns the window to browsing, so that each step starts from the same state and
            // the focus seen next comes from the next command alone.
            pressKey(&w, Qt::Key_Escape);
            click(&w, "btnAlterar");
            EXPECT_EQ(foco(w), find<QWidget>(&w, c.alteracao));
            pressKey(&w, Qt::Key_Escape);
            pressKeys(&w, QKeySequence("Ctrl+A"));
            EXPECT_EQ(foco(w), find<QWidget>(&w, c.alteracao));
            pressKey(&w, Qt::Key_Escape);
            pressKeys(&w, QKeySequence("Ctrl+I"));
            EXPECT_EQ(foco(w), find<QWidget>(&w, c.teclaInclusao));
            pressKey(&w, Qt::Key_Escape);
            EXPECT_FALSE(w.Editando());
        });
    }
}

TEST_F(CodigosEstoque, TipoCaracteristica_EnterConfirma_EscCancela_DaEmpresaAtual)
{
    abrir("TfrmCE_Tipo_Caracteristica_Lote", [&](TfrmCE_Cadastro_Codigo &w) {
        click(&w, "btnIncluir");
        typeText(w.edtCodigo, "9");
        typeText(&w, "dbedtDescr_Tipo_Caracteristica_Lote", "Oxidacao");
        // The key goes to the description field itself, to show that Enter confirms from inside
        // the control and not only when sent to the window.
        pressKey(find<QWidget>(&w, "dbedtDescr_Tipo_Caracteristica_Lote"), Qt::Key_Return);
        EXPECT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(w.Editando());

        click(&w, "btnAlterar");
        replaceText(&w, "dbedtDescr_Tipo_Caracteristica_Lote", "Ferrugem");
        pressKey(find<QWidget>(&w, "dbedtDescr_Tipo_Caracteristica_Lote"), Qt::Key_Escape);
        EXPECT_FALSE(w.Editando());
        // Cancelling restores the value saved a moment ago, so Ferrugem is gone from the local row
        // too.
        EXPECT_EQ(w.cdsCadastro.fieldByName("Descr_Tipo_Caracteristica_Lote")->asString(), "Oxidacao");
    });
    // The company was never typed. The 1 after the slash shows that the window filled it in, and a
    // null there would make the whole concatenation null.
    EXPECT_EQ(servidor("SELECT Descr_Tipo_Caracteristica_Lote || '/' || ID_Empresa FROM CE_Tipo_Caracteristica_Lote "
                       "WHERE ID_Tipo_Caracteristica_Lote = 9"),
              "Oxidacao/1");
}

TEST_F(CodigosEstoque, TipoProtetivo_SiglaGravadaNaSuaColuna)
{
    abrir("TfrmCE_Tipo_Protetivo", [&](TfrmCE_Cadastro_Codigo &w) {
        click(&w, "btnIncluir");
        typeText(w.edtCodigo, "3");
        typeText(&w, "dbedtSigla_Tipo_Protetivo", "VC");
        typeText(&w, "dbedtDescricao_Tipo_Protetivo", "Verniz");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
    });
    // The short code and the description are given different texts, so values saved in each
    // other's columns would show up as Verniz/VC.
    EXPECT_EQ(servidor("SELECT Sigla_Tipo_Protetivo || '/' || Descricao_Tipo_Protetivo FROM CE_Tipo_Protetivo "
                       "WHERE ID_Tipo_Protetivo = 3"),
              "VC/Verniz");
}

// ---- Lot series ----

TEST_F(CodigosEstoque, LoteSerie_LetraPelaQuantidadeDaEmpresa)
{
    // Company 2's series do not count: company 1's first series is A.
    abrir<TfrmCE_Lote_Serie>("TfrmCE_Lote_Serie", [&](TfrmCE_Lote_Serie &w) {
        // The letter follows from how many series the company has: none gives A, 25 give Z.
        click(&w, "btnIncluir");
        EXPECT_EQ(w.cdsCadastro.fieldByName("Serie_Lote")->asString(), "A");
        EXPECT_EQ(find<QLineEdit>(&w, "dbedtSerie_Lote")->text(), "A");
        EXPECT_TRUE(find<QLineEdit>(&w, "dbedtSerie_Lote")->isReadOnly());
        // The letter is read-only, so the focus starts at the first field the user can fill.
        EXPECT_EQ(foco(w), find<QWidget>(&w, "dbdeData_Inicio_Util_Serie"));
        // Dates are typed as digits, day first: 01032024 is 1 March 2024.
        typeText(&w, "dbdeData_Inicio_Util_Serie", "01032024");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote_Serie WHERE ID_Empresa = 1 AND Serie_Lote = 'A'"), "1");

    // With 25 registered the next is Z; with 26 the message, and the save is refused.
    QString linhas;
    // B to Y adds 24 rows to the A saved above, which makes 25 and leaves Z as the only free
    // letter.
    for (char letra = 'B'; letra <= 'Y'; ++letra)
        linhas += QStringLiteral("INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, '%1');\n").arg(QChar(letra));
    session.server.exec(linhas);
    abrir<TfrmCE_Lote_Serie>("TfrmCE_Lote_Serie", [&](TfrmCE_Lote_Serie &w) {
        EXPECT_EQ(w.cdsCadastro.recordCount(), 25);
        click(&w, "btnIncluir");
        EXPECT_EQ(w.cdsCadastro.fieldByName("Serie_Lote")->asString(), "Z");
        // No date is typed this time, and the save is still expected to succeed.
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);

        // With 26 series there is no letter left. The insert is not blocked: the row opens with a
        // null series, and it is the required-field check that stops the save.
        messages.expect(Information, "Todas as Séries Possíveis já foram Registradas!");
        click(&w, "btnIncluir");
        messages.verify();
        EXPECT_TRUE(w.cdsCadastro.fieldByName("Serie_Lote")->isNull());
        messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\r"
                                     "Preencha o campo Série antes de prosseguir");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(w.Atualizacao_OK);
        // The refused row is still open, so it is cancelled before the window closes.
        click(&w, "btnCancelar");
    });
    // The count and the highest letter together show that the refused insert left nothing behind.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote_Serie WHERE ID_Empresa = 1"), "26");
    EXPECT_EQ(servidor("SELECT MAX(Serie_Lote) FROM CE_Lote_Serie WHERE ID_Empresa = 1"), "Z");
}

// The user types only a day, and the series is to stay valid until the end of it, so the date is
// stored with the time 23:59:59.
TEST_F(CodigosEstoque, LoteSerie_DataFinalGravadaAs235959_DuasVezesSeguidas)
{
    session.server.exec("INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie) VALUES (1, 'A', '2015-01-01 00:00:00');");
    abrir<TfrmCE_Lote_Serie>("TfrmCE_Lote_Serie", [&](TfrmCE_Lote_Serie &w) {
        // The second round starts from a value that already carries 23:59:59. Typing the same day
        // must give the same instant again, not one moved by a second adjustment.
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            pressKeys(&w, QKeySequence("Ctrl+A"));
            EXPECT_EQ(foco(w), find<QWidget>(&w, "dbdeData_Inicio_Util_Serie"));
            replaceText(&w, "dbdeData_Final_Util_Serie", "31122024");
            pressKeys(&w, QKeySequence("Ctrl+S"));
            ASSERT_TRUE(w.Atualizacao_OK);
            // Checked in the window's row and on the server, since the time has to be the same in
            // both without a reload.
            EXPECT_EQ(w.cdsCadastro.fieldByName("Data_Final_Util_Serie")->asDateTime(),
                      QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
            EXPECT_EQ(servidor("SELECT Data_Final_Util_Serie FROM CE_Lote_Serie WHERE ID_Empresa = 1 AND Serie_Lote = 'A'"),
                      "2024-12-31 23:59:59");
        }
        // Saved again without touching it, the final day stays the same.
        click(&w, "btnAlterar");
        // Confirms with no field changed: an end of day added on every save would push the date
        // past 31 December here.
        click(&w, "btnconfirmar");
        EXPECT_EQ(servidor("SELECT Data_Final_Util_Serie FROM CE_Lote_Serie WHERE ID_Empresa = 1 AND Serie_Lote = 'A'"),
                  "2024-12-31 23:59:59");
    });
}

// The delete button has to stay disabled through each event after which a window usually works out
// its buttons again: opening, scrolling, saving, cancelling and a key in the grid.
TEST_F(CodigosEstoque, LoteSerie_NuncaExcluida)
{
    // Two rows, so that the next button has somewhere to go.
    session.server.exec("INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A'), (1, 'B');");
    abrir<TfrmCE_Lote_Serie>("TfrmCE_Lote_Serie", [&](TfrmCE_Lote_Serie &w) {
        auto *excluir = find<QWidget>(&w, "btnExcluir");
        EXPECT_FALSE(excluir->isEnabled()) << "shown";
        click(&w, "btnProximo");
        EXPECT_FALSE(excluir->isEnabled()) << "scrolled";
        click(&w, "btnAlterar");
        typeText(&w, "dbdeData_Inicio_Util_Serie", "01012016");
        click(&w, "btnconfirmar");
        EXPECT_FALSE(excluir->isEnabled()) << "confirmed";
        click(&w, "btnAlterar");
        click(&w, "btnCancelar");
        EXPECT_FALSE(excluir->isEnabled()) << "cancelled";
        pressKey(find<QWidget>(&w, "DBGPadrao"), Qt::Key_Down);
        EXPECT_FALSE(excluir->isEnabled()) << "key";

        // Clears what opening and saving have already sent, so that anything recorded from here on
        // comes from Ctrl+D.
        session.server.clearRecords();
        pressKeys(&w, QKeySequence("Ctrl+D"));
        // The shortcut does not pass through the disabled button, so it is checked on its own:
        // neither an update nor a command may reach the server.
        EXPECT_TRUE(session.server.applies().empty());
        EXPECT_TRUE(session.server.commands().empty());
        EXPECT_FALSE(excluir->isEnabled());
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote_Serie WHERE ID_Empresa = 1"), "2");
}

// ---- Unit conversion expressions ----

TEST_F(CodigosEstoque, Conversao_ProdutoDaProcura_DescricaoPorLinha_BotaoSomenteNaInclusao)
{
    abrir<TfrmCE_Conversao_Unidade>("TfrmCE_Conversao_Unidade", [&](TfrmCE_Conversao_Unidade &w) {
        // Each row shows its product's description.
        EXPECT_EQ(w.edtDescricao_Produto->text(), "BOBINA SAE 1008");
        // The description is not a column of the conversion table, so it has to be looked up again
        // each time the current row changes.
        click(&w, "btnProximo");
        EXPECT_EQ(w.edtDescricao_Produto->text(), "CHAPA SAE 1020");
        // Unit and product identify the conversion, and both stay closed unless a row is being
        // inserted.
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());
        EXPECT_FALSE(w.dblkpCodigo_Unidade->isEnabled());

        click(&w, "btnIncluir");
        EXPECT_TRUE(w.btnProcurar_Produto->isEnabled());
        EXPECT_TRUE(w.dblkpCodigo_Unidade->isEnabled());
        EXPECT_EQ(w.cdsCadastro.fieldByName("ID_Empresa")->asString(), "1");
        EXPECT_EQ(w.edtDescricao_Produto->text(), "");

        // The search closed without a choice leaves the row's product.
        Modals procura;
        procura.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &p) {
            EXPECT_TRUE(p.Procura_Com_Grid);
            p.reject();
        });
        click(&w, "btnProcurar_Produto");
        // The new row had no product, and a dismissed search must leave it null. The same case is
        // repeated below with a product already chosen.
        EXPECT_TRUE(w.cdsCadastro.fieldByName("ID_Produto")->isNull());

        // Group and text together leave one row: 4 is a BOBINA and 6, though a CHAPA, belongs to
        // company 2.
        procura.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &p) {
            escolher(p.dblkpGrupo_Produto, "Não Produtivos");
            typeText(p.edtDescricao_Produto, "CHAPA");
            click(&p, "btnFiltrar");
            // An ASSERT, so that the first row is not picked from a list other than the expected
            // one.
            ASSERT_EQ(coluna(p.cdsCE_Produto, "ID_Produto"), QStringList({"5"}));
            selectRow(p.gridSelecao_Produtos, 0);
            // The double click is the choice itself: it closes the search and hands product 5 to
            // the conversion row.
            doubleClickCurrent(p.gridSelecao_Produtos);
        });
        click(&w, "btnProcurar_Produto");
        EXPECT_EQ(w.cdsCadastro.fieldByName("ID_Produto")->asString(), "5");
        EXPECT_EQ(w.edtDescricao_Produto->text(), "CHAPA SAE 1020");

        // Dismissed now with a product in place, the search must keep 5 and not clear it.
        procura.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &p) { p.reject(); });
        click(&w, "btnProcurar_Produto");
        EXPECT_EQ(w.cdsCadastro.fieldByName("ID_Produto")->asString(), "5");

        // The unit is chosen by its description and stored as KG. The fixture has KG for product 4
        // and PC for product 5, so the pair KG and 5 is free.
        escolher(w.dblkpCodigo_Unidade, "Quilograma");
        // The expression is kept as typed, decimal comma included, as the query at the end
        // confirms.
        typeText(&w, "dbedtExpr_Conversao_Unidade", "QTDE * 7,85");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());
        EXPECT_FALSE(w.dblkpCodigo_Unidade->isEnabled());

        // Edit keeps product and unit; cancel (and Esc) closes them again.
        click(&w, "btnAlterar");
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());
        click(&w, "btnCancelar");
        // The shortcut must open the product button as the insert button does. The cancels that
        // follow close it by button and then by Esc.
        pressKeys(&w, QKeySequence("Ctrl+I"));
        EXPECT_TRUE(w.btnProcurar_Produto->isEnabled());
        click(&w, "btnCancelar");
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());
        EXPECT_FALSE(w.dblkpCodigo_Unidade->isEnabled());
        click(&w, "btnIncluir");
        pressKey(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.btnProcurar_Produto->isEnabled());
    });
    EXPECT_EQ(servidor("SELECT Expr_Conversao_Unidade FROM CE_Conversao_Unidade WHERE ID_Empresa = 1 AND Codigo_Unidade = 'KG' "
                       "AND ID_Produto = 5"),
              "QTDE * 7,85");
}

// ---- Rights ----

TEST_F(CodigosEstoque, SemOItemDeMenu_OServidorRecusaAGravacao)
{
    // One insert for each table: the menu item that permits it and just enough values for the
    // database to accept the row.
    struct Caso {
        const char *tabela;
        const char *menu;
        std::vector<std::pair<const char *, const char *>> valores;
    };
    // The keys are chosen to be free in the fixture, so that a refusal can only come from the
    // missing right: codes of 90, series C for company 1, and unit PC for product 4, which so far
    // has only KG.
    const Caso casos[] = {
        {"CE_Localizacao", "CE_Localizacoes", {{"ID_Empresa", "1"}, {"Descricao_Localizacao", "Nova"}}},
        {"CE_Tipo_Movimento", "CE_Tipo_Movimento",
         {{"ID_Tipo_Movimento", "90"}, {"Descricao_Tipo_Movimento", "Baixa"}, {"Descricao_Resu_Tipo_Movto", "BAIXA"}}},
        {"CE_Status_Pareto", "CE_Status_Pareto", {{"ID_Status_Pareto", "90"}}},
        {"CE_Status_Pareto_Potencial", "CE_Status_Pareto_Potencial", {{"ID_Empresa", "1"}, {"ID_Status_Pareto_Potencial", "90"}}},
        {"CE_Tipo_Documento", "CE_Documentos_Movimentacao", {{"ID_Tipo_Documento", "90"}}},
        {"CE_Tipo_Lote", "CE_Tipo_Lote", {{"ID_Tipo_Lote", "90"}}},
        {"CE_Lote_Serie", "CE_Lote_Serie", {{"ID_Empresa", "1"}, {"Serie_Lote", "C"}}},
        {"CE_Tipo_Caracteristica_Lote", "CE_Tipo_Caracteristica_Lote", {{"ID_Empresa", "1"}, {"ID_Tipo_Caracteristica_Lote", "90"}}},
        {"CE_Tipo_Protetivo", "CE_Tipo_Protetivo", {{"ID_Tipo_Protetivo", "90"}}},
        {"CE_Conversao_Unidade", "CE_Expressoes", {{"ID_Empresa", "1"}, {"Codigo_Unidade", "PC"}, {"ID_Produto", "4"}}},
    };
    // The server's refusal of the insert; empty when it was saved.
    auto gravar = [](vx::AppServerConnection &conexao, const Caso &c) -> QString {
        // Writes through a plain dataset with no window involved, which shows that the right is
        // checked by the server and not merely by the screens.
        vx::ClientDataSet ds(QStringLiteral("cdsTeste"));
        ds.bind(&conexao, QStringLiteral("SCE"), QStringLiteral("dsp") + QString::fromLatin1(c.tabela));
        ds.setCommandText(QStringLiteral("Select * From ") + QString::fromLatin1(c.tabela));
        ds.open();
        ds.append();
        for (const auto &[coluna, valor] : c.valores)
            ds.fieldByName(QString::fromLatin1(coluna))->setAsString(QString::fromLatin1(valor));
        // post() ends the edit in the local dataset; the row is sent to the server by
        // applyUpdates() below.
        ds.post();
        try {
            // Two kinds of failure are told apart: a non-zero result means the database rejected
            // the row, and an exception carries the server's own message. A missing right has to
            // arrive as the second.
            return ds.applyUpdates(0) == 0 ? QString() : QStringLiteral("recusado pelo banco");
        } catch (const vx::ConnectionError &e) {
            return e.message();
        }
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tabela);
        // A fresh server for each case, so that a menu item granted for one table cannot let a
        // later one through.
        TestServer semDireito(kCodigosFixture);
        EXPECT_EQ(gravar(semDireito.connection(), c), "Você não tem Habilitação para acessar este Recurso do Sistema!");
        // Only this case's menu item is granted. The same insert then succeeds, which ties the
        // table to that one item.
        semDireito.grant({QString::fromLatin1(c.menu)});
        EXPECT_EQ(gravar(semDireito.connection(), c), "");
    }
}
