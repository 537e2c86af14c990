// The bank files' registers: each code register refuses a new row whose code exists with its own
// message and saves nothing (the bank register also leaves the insert), never counts an
// alteration and saves a new code; the float rules are the company's, numbered here. The
// instruction and content pickers list the server's reply and pick only an instruction or a
// code; the instruction codes window shows the bank's name and the instruction's description
// of the row and searches only while editing. The layout window shows the remittance fields
// only for a remittance layout, enabled only while it is altered, stores the folder as chosen,
// and without behaviour 103 keeps a stored layout's bank, species and direction and its items
// closed (the server refuses the same change); the item window opens the item asked for and
// gives a new item the caller's layout and kind.

#include "client/finance/UfrmFI_Banco_Instrucao_Bancaria.h"
#include "client/finance/UfrmFI_Banco_Layout.h"
#include "client/finance/UfrmFI_Cadastros_Bancarios.h"
#include "client/finance/UfrmProcura_Layouts_Bancarios.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/IniFile.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Seed for the whole fixture, and the tests lean on its gaps. Layout 1 is a return layout without
// items; layout 2 is a remittance with one item of kind 1, two of kind 2 and none of kind 3.
// Company 2's float rule must stay out of company 1's list, and bank 1 has no code for instruction
// 1, which leaves that pair free to insert.
const QString kBancos = QStringLiteral(R"(
INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco, Razao_Social_Banco, Disponivel) VALUES
  (1, 'Banco do Brasil', 'Banco do Brasil S.A.', 'S'), (341, 'Itaú', 'Itaú Unibanco S.A.', 'S');
INSERT INTO FI_Status_Bordero (ID_Status_Bordero, Descr_Status_Bordero) VALUES (1, 'Aguardando Remessa'), (2, 'Remetido');
INSERT INTO FI_Tipo_Layout (ID_Tipo_Layout, Descr_Tipo_Layout) VALUES (1, 'Header de Arquivo'), (2, 'Detalhe'), (3, 'Trailer de Arquivo');
INSERT INTO FI_Especie_Banco_Layout (ID_Especie_Banco_Layout, Descr_Especie_Banco_Layout) VALUES (1, 'Cobrança'), (5, 'Pagamento de Títulos');
INSERT INTO FI_Layout_Conteudo (ID_Layout_Conteudo, Descr_Layout_Conteudo) VALUES (0, 'Texto Fixo'), (6, 'Valor do Título'), (30, 'Uso da Empresa');
INSERT INTO FI_Tipo_Instrucao_Bancaria (ID_Tipo_Instrucao_Bancaria, Descr_Tipo_Instrucao_Bancaria) VALUES (1, 'Remessa'), (2, 'Retorno');
INSERT INTO FI_Status_Retorno_Bordero (ID_Status_Retorno_Bordero, Descr_Status_Retorno_Bordero) VALUES (1, 'Lido');
INSERT INTO FI_Instrucao_Bancaria (ID_Instrucao_Bancaria, ID_Tipo_Instrucao_Bancaria, Descr_Instrucao_Bancaria) VALUES
  (1, 1, 'Entrada de Títulos'), (3, 2, 'Baixa');
INSERT INTO FI_Banco_Instrucao_Bancaria (ID_Instrucao_Bancaria, Numero_Registro_Banco, Codigo_Instrucao_no_Banco) VALUES
  (1, 341, '010000'), (3, 341, '09'), (3, 1, '02');
INSERT INTO FI_Floating (ID_Empresa, ID_Floating, Descr_Floating, Qtde_de_Dias) VALUES (1, 1, 'D+1', 1), (1, 4, 'D+4', 4), (2, 7, 'D+7', 7);
INSERT INTO FI_Banco_Layout (ID_Banco_Layout, Numero_Registro_Banco, ID_Especie_Banco_Layout, Remessa_ou_Retorno, Diretorio_Leitura_Gravacao,
  Numero_Sequencial_da_Remessa, Qtde_de_Dias_para_Protesto) VALUES
  (1, 341, 1, 'RET', 'Bancos/341/Retorno', NULL, NULL), (2, 341, 1, 'REM', 'Bancos/341/Remessa', 15, 5);
INSERT INTO FI_Banco_Layout_Item (ID_Banco_Layout, ID_Tipo_Layout, Posicao_Inicial, Posicao_Final, ID_Layout_Conteudo, Texto_Fixo) VALUES
  (2, 1, 1, 9, 0, '01REMESSA'), (2, 2, 38, 62, 30, NULL), (2, 2, 127, 139, 6, NULL);
)");

const char *const kMenus[] = {"FI_Banco", "FI_Status_Bordero", "FI_Tipo_Layout", "FI_Especie_Banco_Layout", "FI_Layout_Conteudo",
                              "FI_Tipo_Instrucao_Bancaria", "FI_Status_Retorno_Bordero", "FI_Instrucao_Bancaria", "FI_Floating",
                              "FI_Banco_Instrucao_Bancaria", "FI_Banco_Layout"};

// GoogleTest builds a new fixture for each test, so the constructor hands over the seed and the
// grants again every time, and a right given by conceder103 in one test does not carry into the
// next.
class Bancos : public RegistroTeste {
protected:
    Bancos() : RegistroTeste(kBancos)
    {
        QStringList menus;
        for (const char *m : kMenus)
            menus << QString::fromLatin1(m);
        session.server.grant(menus);
    }

    // Gives behaviour 103 to entity 1 of company 1. The tests that need it call it before they
    // open the layout window, so the window and the server work with the same right from the
    // start; a test that leaves it out checks the closed state.
    void conceder103()
    {
        session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                           " VALUES (1, 1, 103, 'S');"));
    }
};

// One register driven by the shared test. Descricao serves twice, as the column name in the SQL
// and, behind the prefix dbedt, as the name of the edit control. Codes are kept as text because
// they are typed into the window; in the SQL they are put unquoted, so they must be numeric.
struct Registro_Bancario {
    const char *classe, *titulo, *tabela, *codigo, *descricao;
    const char *existente, *novo;
    const char *mensagem;
    // True where the refusal also ends the insert, so that the test has to press btnIncluir again
    // before it can type the new code.
    bool sai_da_inclusao;
};

// For a new row, existente must be a code seeded in kBancos and novo one that is not. The class
// name does not always follow the table: TfrmFI_Tipo_Instrucao_Bancario works on
// FI_Tipo_Instrucao_Bancaria.
const Registro_Bancario kRegistros_Bancarios[] = {
    {"TfrmFI_Banco", "Cadastro de Bancos", "FI_Banco", "Numero_Registro_Banco", "Razao_Social_Banco", "341", "237", "Banco já cadastrado !!!", true},
    {"TfrmFI_Status_Bordero", "Cadastro do Status do Bordero", "FI_Status_Bordero", "ID_Status_Bordero", "Descr_Status_Bordero", "2", "3",
     "Status já cadastrado !!!", false},
    {"TfrmFI_Tipo_Layout", "Cadastro de Tipo de Layout", "FI_Tipo_Layout", "ID_Tipo_Layout", "Descr_Tipo_Layout", "2", "4",
     "Tipo de Layout já cadastrado !!!", false},
    {"TfrmFI_Especie_Banco_Layout", "Cadastro de Espécies de Layout Bancário", "FI_Especie_Banco_Layout", "ID_Especie_Banco_Layout",
     "Descr_Especie_Banco_Layout", "5", "6", "Espécie de Layout Bancário já cadastrado !!!", false},
    {"TfrmFI_Layout_Conteudo", "Cadastro de Conteúdo do Layout", "FI_Layout_Conteudo", "ID_Layout_Conteudo", "Descr_Layout_Conteudo", "30", "31",
     "Conteúdo já cadastrado !!!", false},
    {"TfrmFI_Tipo_Instrucao_Bancario", "Cadastro Tipo Instrução Bancário", "FI_Tipo_Instrucao_Bancaria", "ID_Tipo_Instrucao_Bancaria",
     "Descr_Tipo_Instrucao_Bancaria", "1", "3", "Tipo de Intrução já cadastrado !!!", false},
    {"TfrmFI_Status_Retorno_Bordero", "Cadastro de Status de Retorno de Bordero", "FI_Status_Retorno_Bordero", "ID_Status_Retorno_Bordero",
     "Descr_Status_Retorno_Bordero", "1", "2", "Status já cadastrado !!!", false},
};

// The titles and messages hold accented letters, which fromLatin1 would turn into two wrong
// characters each; the menu names are plain ASCII and can do without this.
QString texto_de(const char *texto) { return QString::fromUtf8(texto); }

} // namespace

// Each register goes through a refused insert, a saved insert and an alteration in one opening of
// its window, and the server's table is examined only after the window has closed.
TEST_F(Bancos, Codes_ExistingCodeRefusedWithItsMessage_AlterationNotCounted_NewCodeSaved)
{
    for (const Registro_Bancario &m : kRegistros_Bancarios) {
        // Puts the register's class into every failure message of this pass, since the same checks
        // run for all of them.
        SCOPED_TRACE(m.classe);
        const QString descricao = QStringLiteral("dbedt") + texto_de(m.descricao);
        const QString contar = QStringLiteral("SELECT COUNT(*) FROM %1").arg(texto_de(m.tabela));
        // Counted before the window opens, so the check does not depend on how many rows a table
        // was seeded with. FI_Tipo_Layout goes from 3 to 4: the refused insert adds none, the new
        // code one, the alteration none.
        const int antes = servidor(contar).toInt();
        // Opened by its own class name but handled as TfrmCE_Cadastro_Codigo, the common base,
        // which is what lets one lambda drive every register.
        abrirRegistrada<TfrmCE_Cadastro_Codigo>(texto_de(m.classe), [&](TfrmCE_Cadastro_Codigo &w) {
            EXPECT_EQ(w.windowTitle(), texto_de(m.titulo));
            click(&w, "btnIncluir");
            EXPECT_EQ(w.focusWidget(), w.edtCodigo);
            typeText(w.edtCodigo, texto_de(m.existente));
            typeText(&w, descricao, QStringLiteral("Repetido"));
            // The expected message is queued before the click, because it appears while the click
            // is still being handled.
            messages.expect(Information, texto_de(m.mensagem));
            click(&w, "btnconfirmar");
            messages.verify();
            EXPECT_EQ(w.Editando(), !m.sai_da_inclusao);
            // Where the insert is still open, the refused code has to be emptied first, or the new
            // one would be typed next to it.
            if (m.sai_da_inclusao)
                click(&w, "btnIncluir");
            else
                replaceText(w.edtCodigo, QString());
            typeText(w.edtCodigo, texto_de(m.novo));
            // Replaced rather than typed, since a register that stayed in the insert still holds
            // "Repetido" here.
            replaceText(&w, descricao, QStringLiteral("Novo"));
            click(&w, "btnconfirmar");
            EXPECT_FALSE(w.Editando());

            // The code of the row being altered is in the table by definition, so a count made
            // here would find it and refuse the save.
            click(&w, "btnPrimeiro");
            click(&w, "btnAlterar");
            replaceText(&w, descricao, QStringLiteral("Revisto"));
            click(&w, "btnconfirmar");
            EXPECT_FALSE(w.Editando()) << "an alteration is saved without the count";
        });
        EXPECT_EQ(servidor(contar).toInt(), antes + 1);
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(texto_de(m.tabela), texto_de(m.codigo), texto_de(m.novo))),
                  QStringLiteral("1"));
        // Needed besides the Editando check above: a refusal in the bank register also ends the
        // editing, so there only the stored description proves that the alteration was saved.
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Revisto'").arg(texto_de(m.tabela), texto_de(m.descricao))),
                  QStringLiteral("1"));
        // Looks for the refused description itself, because the total alone would not tell which
        // of the two inserts was stored.
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Repetido'").arg(texto_de(m.tabela), texto_de(m.descricao))),
                  QStringLiteral("0"));
    }
}

// The user cannot choose the availability at all, neither while browsing nor in an insert, so the
// value of a new bank has to come from the defaults of the new row.
TEST_F(Bancos, Bank_AvailabilityReadOnly_NewBankAvailable)
{
    abrirRegistrada<TfrmFI_Banco>(QStringLiteral("TfrmFI_Banco"), [&](TfrmFI_Banco &w) {
        EXPECT_FALSE(w.cboDisponivel->isEnabled());
        EXPECT_EQ(w.cboDisponivel->items(), (QStringList{QStringLiteral("Sim"), QStringLiteral("Não")}));
        click(&w, "btnIncluir");
        EXPECT_FALSE(w.cboDisponivel->isEnabled());
        EXPECT_EQ(w.cboDisponivel->currentText(), QStringLiteral("Sim"));
        typeText(w.edtCodigo, QStringLiteral("104"));
        click(&w, "btnconfirmar");
    });
    // The list shows "Sim" while the column holds the letter S; only the code was typed, so the
    // letter was filled in without the user.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Disponivel FROM FI_Banco WHERE Numero_Registro_Banco = 104")), QStringLiteral("S"));
}

// Float rules belong to a company, and the session works for company 1; the seed's rule 7 of
// company 2 is there to show up if the list or the numbering ignored the company.
TEST_F(Bancos, Floating_TheCompanysRules_NumberedHere)
{
    abrirRegistrada<TfrmFI_Floating>(QStringLiteral("TfrmFI_Floating"), [&](TfrmFI_Floating &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cadastro de Floating"));
        EXPECT_EQ(coluna(w.cdsCadastro, QStringLiteral("Descr_Floating")), (QStringList{QStringLiteral("D+1"), QStringLiteral("D+4")}));
        click(&w, "btnIncluir");
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        // The company's highest number plus one: 4 + 1 = 5. Counting its rows would give 3, and
        // taking the highest of all companies would give 8.
        EXPECT_EQ(w.edtCodigo->text(), QStringLiteral("5"));
        typeText(&w, QStringLiteral("dbedtDescr_Floating"), QStringLiteral("D+3"));
        typeText(&w, QStringLiteral("dbedtQtde_de_Dias"), QStringLiteral("3"));
        click(&w, "btnconfirmar");
        EXPECT_FALSE(w.Editando());
    });
    // Found by its description because the number is what is being tested; the joined text checks
    // company, number and days in one comparison.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa || '|' || ID_Floating || '|' || Qtde_de_Dias FROM FI_Floating WHERE Descr_Floating = 'D+3'")),
              QStringLiteral("1|5|3"));
}

TEST_F(Bancos, Instruction_KindFromTheList_Saved)
{
    abrirRegistrada<TfrmFI_Instrucao_Bancaria>(QStringLiteral("TfrmFI_Instrucao_Bancaria"), [&](TfrmFI_Instrucao_Bancaria &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cadastro de Instrução Bancária"));
        click(&w, "btnIncluir");
        typeText(w.edtCodigo, QStringLiteral("27"));
        // Controle finds the control by its field name and returns a general widget, hence the
        // cast. A failed ASSERT leaves only this lambda, so the query after the window still runs.
        auto *tipo = qobject_cast<QComboBox *>(w.Controle(QStringLiteral("ID_Tipo_Instrucao_Bancaria")));
        ASSERT_TRUE(tipo);
        escolher(tipo, QStringLiteral("Remessa"));
        typeText(&w, QStringLiteral("dbedtDescr_Instrucao_Bancaria"), QStringLiteral("Pedido de Baixa"));
        click(&w, "btnconfirmar");
        EXPECT_FALSE(w.Editando());
    });
    // The user picks the text "Remessa", and the row must store its code, 1 in the seed.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Tipo_Instrucao_Bancaria FROM FI_Instrucao_Bancaria WHERE ID_Instrucao_Bancaria = 27")),
              QStringLiteral("1"));
}

// The search is opened twice, first with the seeded instructions and then with none, so that both
// a pick and an empty reply pass through the same callback.
TEST_F(Bancos, InstructionSearch_SendsTheCommand_KindKeepsItOpen_InstructionPicked_EmptyReplyEmptyTree)
{
    int escolhida = -1;
    Modals modals;
    modals.expect<TfrmProcuraFI_Instrucao_Bancaria>("TfrmProcuraFI_Instrucao_Bancaria", [&](TfrmProcuraFI_Instrucao_Bancaria &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Procura Instrução Bancária"));
        // One entry for each tree node in display order, with 0 for a kind and the code for an
        // instruction: Remessa 0, Entrada de Títulos 1, Retorno 0, Baixa 3.
        EXPECT_EQ(w.Lista_de_Instrucoes, (QList<int>{0, 1, 0, 3}));
        selectPath(w.tree(), {QStringLiteral("Retorno")});
        doubleClickCurrent(w.tree());
        EXPECT_TRUE(w.isVisible()) << "a kind keeps the search open";
        selectPath(w.tree(), {QStringLiteral("Retorno"), QStringLiteral("Baixa")});
        doubleClickCurrent(w.tree());
    });
    // The callback reads the result from the window as a property once the handler above has
    // closed it, the way a caller that knows only the registered name gets it.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcuraFI_Instrucao_Bancaria"), nullptr, {},
                                        [&](QWidget &w) { escolhida = w.property("ID_Instrucao_Bancaria_Selecionada").toInt(); });
    EXPECT_EQ(escolhida, 3);
    // A list of exactly one command shows that opening the search asks the server once, without
    // parameters, and that walking the tree asks nothing more.
    EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("retornar_instrucao_bancaria")), QStringList{QStringLiteral("<retornar_instrucao_bancaria/>")});

    // The banks' codes refer to the instructions, so they are deleted first.
    session.server.exec(QStringLiteral("DELETE FROM FI_Banco_Instrucao_Bancaria; DELETE FROM FI_Instrucao_Bancaria;"));
    modals.expect<TfrmProcuraFI_Instrucao_Bancaria>("TfrmProcuraFI_Instrucao_Bancaria", [&](TfrmProcuraFI_Instrucao_Bancaria &w) {
        EXPECT_EQ(w.tree()->topLevelItemCount(), 0);
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcuraFI_Instrucao_Bancaria"), nullptr, {},
                                        [&](QWidget &w) { escolhida = w.property("ID_Instrucao_Bancaria_Selecionada").toInt(); });
    // The variable still held 3 from the first search, so 0 shows that the callback ran again and
    // that a closed search without a pick reports no instruction.
    EXPECT_EQ(escolhida, 0);
}

TEST_F(Bancos, ContentSearch_ListsTheCodes_PicksOne)
{
    // Starts at -1 because 0 is a real content code here, "Texto Fixo".
    int escolhido = -1;
    Modals modals;
    modals.expect<TfrmProcuraFI_Layout_Conteudo>("TfrmProcuraFI_Layout_Conteudo", [&](TfrmProcuraFI_Layout_Conteudo &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Conteúdo de Layouts"));
        // A flat list with a code for each node; unlike in the instruction tree, the leading 0 is
        // a content that can be picked and not the mark of a group.
        EXPECT_EQ(w.Lista_de_Conteudos, (QList<int>{0, 6, 30}));
        selectPath(w.tree(), {QStringLiteral("Uso da Empresa")});
        doubleClickCurrent(w.tree());
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcuraFI_Layout_Conteudo"), nullptr, {},
                                        [&](QWidget &w) { escolhido = w.property("ID_Layout_Conteudo").toInt(); });
    EXPECT_EQ(escolhido, 30);
    EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("retornar_conteudo_do_layout")), QStringList{QStringLiteral("<retornar_conteudo_do_layout/>")});
}

TEST_F(Bancos, InstructionCodes_DescriptionsOfTheRow_SearchesOnlyWhileEditing)
{
    abrirRegistrada<TfrmFI_Banco_Instrucao_Bancaria>(QStringLiteral("TfrmFI_Banco_Instrucao_Bancaria"), [&](TfrmFI_Banco_Instrucao_Bancaria &w) {
        // Ordered by bank and then by instruction, not as inserted: bank 1 with instruction 3,
        // then bank 341 with instructions 1 and 3. The code is text, so "010000" keeps its leading
        // zero.
        EXPECT_EQ(coluna(w.cdsFI_Banco_Instrucao_Bancaria, QStringLiteral("Codigo_Instrucao_no_Banco")),
                  (QStringList{QStringLiteral("02"), QStringLiteral("010000"), QStringLiteral("09")}));
        EXPECT_EQ(w.edtRazao_Social_Banco->text(), QStringLiteral("Banco do Brasil S.A."));
        EXPECT_EQ(w.edtDescr_Instrucao_Bancaria->text(), QStringLiteral("Baixa"));
        EXPECT_FALSE(w.btnBanco->isEnabled());
        EXPECT_FALSE(w.btnInstrucao->isEnabled());
        // The next row changes both the bank and the instruction, so a description left over from
        // the first row would be noticed.
        click(&w, "btnProximo");
        EXPECT_EQ(w.edtRazao_Social_Banco->text(), QStringLiteral("Itaú Unibanco S.A."));
        EXPECT_EQ(w.edtDescr_Instrucao_Bancaria->text(), QStringLiteral("Entrada de Títulos"));

        click(&w, "btnIncluir");
        EXPECT_TRUE(w.btnBanco->isEnabled());
        EXPECT_TRUE(w.btnInstrucao->isEnabled());
        typeText(&w, QStringLiteral("dbedtCodigo_Instrucao_no_Banco"), QStringLiteral("010000"));
        Modals modals;
        modals.expect<TfrmProcuraFI_Instrucao_Bancaria>("TfrmProcuraFI_Instrucao_Bancaria", [&](TfrmProcuraFI_Instrucao_Bancaria &p) {
            selectPath(p.tree(), {QStringLiteral("Remessa"), QStringLiteral("Entrada de Títulos")});
            doubleClickCurrent(p.tree());
        });
        click(w.btnInstrucao);
        // The bank is typed by hand while the instruction came from the search, which covers both
        // ways of filling the key.
        typeText(&w, QStringLiteral("dbedtNumero_Registro_Banco"), QStringLiteral("1"));
        click(&w, "btnconfirmar");
        EXPECT_FALSE(w.btnBanco->isEnabled());
        EXPECT_FALSE(w.btnInstrucao->isEnabled());
    });
    // The instruction number was never typed, so finding the row under instruction 1 proves that
    // the pick reached the field.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Codigo_Instrucao_no_Banco FROM FI_Banco_Instrucao_Bancaria WHERE ID_Instrucao_Bancaria = 1 AND Numero_Registro_Banco = 1")),
              QStringLiteral("010000"));
}

// Walks from the return layout to the remittance layout and then alters the latter, so visibility
// is seen to follow the row and enabling to follow the editing.
TEST_F(Bancos, Layout_RemittanceFieldsOnlyForRemittances_EnabledWhileAltered_FolderStoredAsChosen)
{
    conceder103();
    auto w = abrir<TfrmFI_Banco_Layout>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Layouts de Banco"));
    EXPECT_EQ(w->cboTipo_Layout->currentText(), QStringLiteral("Header de Arquivo"));
    EXPECT_FALSE(w->dbedtNumero_Sequencial->isVisible()) << "a return layout";
    EXPECT_FALSE(w->dbedtDias_Protesto->isVisible());
    EXPECT_EQ(w->edtDiretorio->text(), QStringLiteral("Bancos/341/Retorno"));
    EXPECT_EQ(w->edtNome_Banco->text(), QStringLiteral("Itaú Unibanco S.A."));
    EXPECT_FALSE(w->edtDiretorio->isEnabled());
    EXPECT_EQ(w->cdsFI_Banco_Layout_Item.recordCount(), 0);

    click(w.get(), "btnProximo");
    EXPECT_TRUE(w->dbedtNumero_Sequencial->isVisible());
    EXPECT_TRUE(w->dbedtDias_Protesto->isVisible());
    EXPECT_FALSE(w->dbedtNumero_Sequencial->isEnabled()) << "browsing";
    EXPECT_EQ(coluna(w->cdsFI_Banco_Layout_Item, QStringLiteral("Texto_Fixo")), (QStringList{QStringLiteral("01REMESSA")}));
    // The kind combo chooses which items are listed and works while browsing; it is not a field of
    // the layout.
    escolher(w->cboTipo_Layout, QStringLiteral("Detalhe"));
    // Items come in the order of their start position, 38 before 127. By content code they would
    // be the other way round, 6 before 30.
    EXPECT_EQ(coluna(w->cdsFI_Banco_Layout_Item, QStringLiteral("Descr_Layout_Conteudo")),
              (QStringList{QStringLiteral("Uso da Empresa"), QStringLiteral("Valor do Título")}));

    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->dbedtNumero_Sequencial->isEnabled());
    EXPECT_TRUE(w->dbedtDias_Protesto->isEnabled());
    EXPECT_TRUE(w->edtDiretorio->isEnabled());
    replaceText(w->dbedtNumero_Sequencial, QStringLiteral("16"));
    // The blanks around the path are dropped on saving, and the rooted path is stored without
    // being changed into a system path.
    replaceText(w->edtDiretorio->lineEdit(), QStringLiteral("  /mnt/banco/itau/remessa  "));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->dbedtNumero_Sequencial->isEnabled());
    EXPECT_FALSE(w->dbedtDias_Protesto->isEnabled());
    EXPECT_EQ(servidor(QStringLiteral("SELECT Diretorio_Leitura_Gravacao || '|' || Numero_Sequencial_da_Remessa FROM FI_Banco_Layout WHERE ID_Banco_Layout = 2")),
              QStringLiteral("/mnt/banco/itau/remessa|16"));
}

TEST_F(Bancos, Layout_Without103_IdentityKept_ItemsClosed_ServerRefusesTheSameChange)
{
    auto w = abrir<TfrmFI_Banco_Layout>();
    // The last layout is number 2, the remittance with items, so there is an item that the double
    // click could have opened.
    click(w.get(), "btnUltimo");
    click(w.get(), "btnAlterar");
    for (QWidget *c : std::initializer_list<QWidget *>{static_cast<QWidget *>(w->cboTipo_Layout), w->cboRemessa_ou_Retorno, w->cboEspecie, w->btnBanco,
                                                       w->dbedtNumero_Registro_Banco})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // The folder lies outside the right: a user without 103 may still alter it.
    EXPECT_TRUE(w->edtDiretorio->isEnabled());
    Modals modals; // no item window may open
    w->DBGItens->onDoubleClick();
    modals.verify();

    // The control is closed, so the field is set in the dataset to get the change as far as the
    // server. Species 5 exists in the seed, which leaves the missing right as the reason for the
    // refusal.
    w->cdsFI_Banco_Layout.fieldByName(QStringLiteral("ID_Especie_Banco_Layout"))->setAsInteger(5);
    // Two messages in this order: the server's text naming the field, then the window's own notice
    // that nothing was changed.
    messages.expect(Information, QStringLiteral("Usuário sem permissão para alterar o campo ID_Especie_Banco_Layout do Layout de Banco."))
        .expect(Information, QStringLiteral("Impossível efetuar alterações"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Atualizacao_OK);
    messages.verify();
    // The failed save leaves the row altered, so the change is cancelled before the stored species
    // is checked.
    click(w.get(), "btnCancelar");
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Especie_Banco_Layout FROM FI_Banco_Layout WHERE ID_Banco_Layout = 2")), QStringLiteral("1"));
}

TEST_F(Bancos, Layout_With103_ItemWindowOpensTheItem_AnItemFromAnEmptyGridBelongsToTheShownLayoutAndKind)
{
    conceder103();
    auto w = abrir<TfrmFI_Banco_Layout>();
    click(w.get(), "btnUltimo");
    escolher(w->cboTipo_Layout, QStringLiteral("Detalhe"));
    Modals modals;
    modals.expect<TfrmFI_Banco_Layout_Item>("TfrmFI_Banco_Layout_Item", [&](TfrmFI_Banco_Layout_Item &i) {
        EXPECT_EQ(i.windowTitle(), QStringLiteral("Cadastro de Itens de Layout"));
        EXPECT_EQ(i.ID_Banco_Layout, 2);
        EXPECT_EQ(i.ID_Tipo_Layout, 2);
        // Layout, kind and start position together name the item. The grid stands on its first
        // row, the one that starts at 38, not on the one at 127.
        EXPECT_EQ(i.Posicao_Inicial, 38);
        // The window loads only the item it was asked for, although the kind has two.
        EXPECT_EQ(coluna(i.cdsFI_Banco_Layout_Item, QStringLiteral("Posicao_Final")), (QStringList{QStringLiteral("62")}));
        EXPECT_EQ(i.edtCod_Layout->text(), QStringLiteral("2"));
        EXPECT_EQ(i.edtTipo_Layout->text(), QStringLiteral("Detalhe"));
        EXPECT_EQ(i.edtDescr_Layout_Conteudo->text(), QStringLiteral("Uso da Empresa"));
        EXPECT_FALSE(i.btnConteudo->isEnabled());
        i.reject();
    });
    w->DBGItens->onDoubleClick();
    modals.verify();

    escolher(w->cboTipo_Layout, QStringLiteral("Trailer de Arquivo"));
    // Guards the next step: with a row in the grid, the double click would open that item instead
    // of a window without one.
    ASSERT_EQ(w->cdsFI_Banco_Layout_Item.recordCount(), 0);
    modals.expect<TfrmFI_Banco_Layout_Item>("TfrmFI_Banco_Layout_Item", [&](TfrmFI_Banco_Layout_Item &i) {
        // 0 stands for no item, as the seeded positions count from 1.
        EXPECT_EQ(i.Posicao_Inicial, 0);
        EXPECT_TRUE(i.cdsFI_Banco_Layout_Item.isEmpty()) << "no item";
        click(&i, "btnIncluir");
        EXPECT_TRUE(i.btnConteudo->isEnabled());
        // A second set of expectations for the search opened from inside the item window, while
        // the outer one is still being served.
        Modals conteudo;
        conteudo.expect<TfrmProcuraFI_Layout_Conteudo>("TfrmProcuraFI_Layout_Conteudo", [&](TfrmProcuraFI_Layout_Conteudo &p) {
            selectPath(p.tree(), {QStringLiteral("Valor do Título")});
            doubleClickCurrent(p.tree());
        });
        click(i.btnConteudo);
        activate(&i); // the search closed: the item window is the active one again
        EXPECT_EQ(i.edtDescr_Layout_Conteudo->text(), QStringLiteral("Valor do Título"));
        typeText(&i, QStringLiteral("dbedtPosicao_Inicial"), QStringLiteral("395"));
        typeText(&i, QStringLiteral("dbedtPosicao_Final"), QStringLiteral("400"));
        click(&i, "btnconfirmar");
        EXPECT_FALSE(i.Editando());
        i.reject();
    });
    w->DBGItens->onDoubleClick();
    modals.verify();
    EXPECT_EQ(coluna(w->cdsFI_Banco_Layout_Item, QStringLiteral("Posicao_Inicial")), (QStringList{QStringLiteral("395")})) << "the items reloaded";
    // Layout 2 and kind 3 were never typed here, so they can only have come from the caller; 6 is
    // the content picked in the search.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Banco_Layout || '|' || ID_Tipo_Layout || '|' || ID_Layout_Conteudo FROM FI_Banco_Layout_Item"
                                      " WHERE Posicao_Inicial = 395")),
              QStringLiteral("2|3|6"));
}

// A pure function, tested without the fixture or a server.
TEST(Diretorio_do_Layout, AFolderWithoutARootLiesInTheSystemFolder)
{
    EXPECT_EQ(Diretorio_do_Layout(QStringLiteral("Bancos/341/Remessa")), vx::systemPath(QStringLiteral("Bancos/341/Remessa")));
    EXPECT_EQ(Diretorio_do_Layout(QStringLiteral("/mnt/banco")), QStringLiteral("/mnt/banco"));
    // A drive letter counts as a root too, even where the system itself would take such a path as
    // relative, and the blanks around it are dropped.
    EXPECT_EQ(Diretorio_do_Layout(QStringLiteral(" C:\\Bancos\\341 ")), QStringLiteral("C:\\Bancos\\341"));
    // A blank folder stays empty instead of becoming the system folder itself.
    EXPECT_EQ(Diretorio_do_Layout(QStringLiteral("  ")), QString());
}
