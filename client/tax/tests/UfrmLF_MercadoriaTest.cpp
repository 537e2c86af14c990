// The merchandise book: its search, the extended mode (statuses shown, the duplicate number,
// the right-hand area and the server's guard of it), the source documents, the accounting
// year on confirm; the integration run; the register of statuses.

#include "client/shell/Abrir_Tabela.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/tax/UfrmLF_Integracao.h"
#include "client/tax/UfrmLF_Mercadoria.h"
#include "client/tax/UfrmLF_Mercadoria_Procura.h"
#include "client/tax/UfrmLF_Status_Mercadoria.h"
#include "client/tax/tests/Livros_FiscaisTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// The book is opened in the extended mode unless a derived fixture passes false, so the same
// helpers serve the tests of both modes.
class Livro : public Livros_FiscaisTeste {
protected:
    explicit Livro(bool estendido = true) : Livros_FiscaisTeste(estendido) {}

    // The window is created by its registered class name, with the session's main window as
    // parent. The caller owns it.
    std::unique_ptr<TfrmLF_Mercadoria> abrir()
    {
        auto w = vx::WindowRegistry::instance().create<TfrmLF_Mercadoria>(QStringLiteral("TfrmLF_Mercadoria"), &session.main());
        showWindow(w.get());
        return w;
    }
    // The book showing every row of the company, in key order, on row `id`.
    std::unique_ptr<TfrmLF_Mercadoria> abrirNaLinha(int id)
    {
        // Replaces the rows the window opened with by all rows of company 1. The sentence is also
        // stored in the window, so that its own idea of the current query agrees with the dataset.
        auto w = abrir();
        w->Sentenca_SQL_Atual = QStringLiteral("Select * From LF_Mercadoria Where ID_Empresa = 1 Order By ID_LF_Mercadoria");
        Reabrir_Tabela(w->cdsLF_Mercadoria, w->Sentenca_SQL_Atual);
        // The handler is run by hand so that it has run for the first row whatever locate does
        // when the wanted row is already the current one.
        w->cdsLF_MercadoriaAfterScroll();
        // A row that is not found is only recorded as a failure, since the function returns a
        // value; the test then goes on with another row current.
        EXPECT_TRUE(w->cdsLF_Mercadoria.locate(QStringLiteral("ID_LF_Mercadoria"), vx::Value(qint64(id))));
        return w;
    }
    // Reads the stored value of the field, not the text a control shows for it. The two differ for
    // the status outside the extended mode, where 2 is displayed as "Ativa".
    static QString campo(TfrmLF_Mercadoria &w, const char *nome) { return w.cdsLF_Mercadoria.fieldByName(QString::fromLatin1(nome))->asString(); }
};

class LivroSemModoEstendido : public Livro {
protected:
    LivroSemModoEstendido() : Livro(false) {}
};

// ---- The search

TEST_F(Livro, Search_WithoutCriteria_AsksForOne_AndKeepsTheRows)
{
    auto w = abrirNaLinha(1);
    Modals modals;
    // The handler runs while the search is open, inside the click on btnFiltrar below, so it must
    // be registered first. An empty sSQL_de_Retorno is how the search tells the book that there is
    // nothing to filter.
    modals.expect<TfrmLF_Mercadoria_Procura>("frmLF_Mercadoria_Procura", [&](TfrmLF_Mercadoria_Procura &p) {
        messages.expect(Information, "Deve ser definido pelo menos 1 critério para filtragem!");
        click(p.btnFiltrar);
        EXPECT_TRUE(p.isVisible()) << "the search waits for a criterion";
        EXPECT_TRUE(p.sSQL_de_Retorno.isEmpty());
    });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->cdsLF_Mercadoria.recordCount(), 4) << "a search closed without filtering leaves the rows";
}

// The apostrophe in O'Brien has to be doubled inside the SQL text, or it would end the literal
// early. The list's "Saída" goes into the condition as the stored code S.
TEST_F(Livro, Search_ExitsWithARemark_QuotesIt_AndTheBookShowsOnlyThoseRows)
{
    auto w = abrir();
    QString sentenca;
    Modals modals;
    modals.expect<TfrmLF_Mercadoria_Procura>("frmLF_Mercadoria_Procura", [&](TfrmLF_Mercadoria_Procura &p) {
        escolher(p.cbTipo_de_Documento, "Saída");
        typeText(p.edtObservacao, "O'Brien");
        click(p.btnFiltrar);
        // The sentence is copied out while the search still exists; the checks on it run after the
        // modal has closed.
        sentenca = p.sSQL_de_Retorno;
    });
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(sentenca.contains("A.Tipo_de_Documento = 'S'")) << sentenca.toStdString();
    EXPECT_TRUE(sentenca.contains("A.Observacao like '%O''Brien%'")) << sentenca.toStdString();
    EXPECT_EQ(coluna(w->cdsLF_Mercadoria, "ID_LF_Mercadoria"), QStringList({"2"}));
    // The controls around the grid must follow the new current row: the third party, the type, the
    // country and the states of that country.
    EXPECT_EQ(w->edtTerceiro->text(), "Metalúrgica Alfa Ltda");
    EXPECT_EQ(w->cbTipo_de_Documento->currentText(), "Saída");
    EXPECT_EQ(w->dblkpPais->displayValue(), "Brasil");
    EXPECT_EQ(w->dblkpEstado->displayValue(), "São Paulo") << "the states of the row's country are listed";
}

// The first click is refused because of the emission date in 2024. The same dialog stays open, the
// date is corrected, and the second click produces the sentence.
TEST_F(Livro, Search_DatesGoInAsPeriodTexts_AndAClosedYearTakesTheFocus)
{
    auto w = abrir();
    QString sentenca;
    Modals modals;
    modals.expect<TfrmLF_Mercadoria_Procura>("frmLF_Mercadoria_Procura", [&](TfrmLF_Mercadoria_Procura &p) {
        p.edtData_Entrada_ou_Saida_Inicial->setDate(QDate(2026, 11, 1));
        p.edtData_de_Emissao_Final->setDate(QDate(2024, 12, 31));
        messages.expect(Information, "Ano da Contabilidade não disponível");
        click(p.btnFiltrar);
        EXPECT_TRUE(p.isVisible());
        QWidget *foco = p.focusWidget();
        // The focus may sit on a child widget inside the date edit, so both the edit and its
        // descendants are accepted.
        EXPECT_TRUE(foco == p.edtData_de_Emissao_Final || p.edtData_de_Emissao_Final->isAncestorOf(foco)) << "the offending date takes the focus";
        p.edtData_de_Emissao_Final->setDate(QDate(2026, 11, 30));
        click(p.btnFiltrar);
        sentenca = p.sSQL_de_Retorno;
    });
    click(w.get(), "btnFiltrar");
    // The type list was not touched, so the search still filters by a type: the entries.
    EXPECT_TRUE(sentenca.contains("A.Tipo_de_Documento = 'E'")) << sentenca.toStdString();
    EXPECT_TRUE(sentenca.contains("A.Data_de_Entrada_ou_Saida >= '20261101'")) << sentenca.toStdString();
    // The upper limit carries 23:59:59 so that documents stamped at some hour of the last day are
    // included. The lower limit needs no time, since the bare date already means the start of the
    // day.
    EXPECT_TRUE(sentenca.contains("A.Data_de_Emissao <= '20261130 23:59:59'")) << sentenca.toStdString();
    EXPECT_EQ(coluna(w->cdsLF_Mercadoria, "ID_LF_Mercadoria"), QStringList({"1"}));
}

// ---- Statuses and the extended mode

TEST_F(Livro, ExtendedMode_DuplicateNumberWhileEditingMarksTheRowDuplicated_ClearingItActivates_InsertingKeepsActive)
{
    // Three transitions on the status: a number typed while altering sets 4, clearing it sets 1
    // again, and the same typing during an insertion leaves the preset 1.
    auto w = abrirNaLinha(1);
    click(w.get(), "btnAlterar");
    typeText(w->edtNF_Numero_Duplicacao, "45602");
    EXPECT_EQ(campo(*w, "ID_Status_Mercadoria"), "4");
    EXPECT_EQ(w->dblkpID_Status_Mercadoria->displayValue(), "Duplicada");
    replaceText(w->edtNF_Numero_Duplicacao, "");
    EXPECT_EQ(campo(*w, "ID_Status_Mercadoria"), "1");
    // Drops the pending alteration, so the insertion that follows starts from a clean browsing
    // state.
    click(w.get(), "btnCancelar");

    click(w.get(), "btnIncluir");
    // The document type can be chosen during an insertion; once that is cancelled the list is
    // locked again.
    EXPECT_TRUE(w->cbTipo_de_Documento->isEnabled());
    typeText(w->edtNF_Numero_Duplicacao, "777");
    EXPECT_EQ(campo(*w, "ID_Status_Mercadoria"), "1");
    EXPECT_EQ(campo(*w, "ID_Empresa"), "1");
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->cbTipo_de_Documento->isEnabled());
}

// Row 2 shows its true status here, while the test without the mode sees the same row as active.
// Row 4 then goes through an alteration in which both an alternative value and the status change.
TEST_F(Livro, ExtendedMode_ShowsTheTrueStatus_TheRightHandArea_AndSavesTheAlternativeValues)
{
    auto w = abrirNaLinha(2);
    EXPECT_EQ(w->dblkpID_Status_Mercadoria->displayValue(), "Inativa");
    ASSERT_NE(w->gbValores_Alternativos, nullptr);
    EXPECT_TRUE(w->gbValores_Alternativos->isVisible());
    // The widths are the book's least ones; the title and the fields' values widen them.
    EXPECT_GE(w->width(), 705);
    QWidget *livro = w->findChild<QWidget *>("pnlLivro_Fiscal"), *direita = w->findChild<QWidget *>("pnlModo_Estendido");
    ASSERT_NE(direita, nullptr);
    EXPECT_TRUE(direita->isVisible());
    EXPECT_GE(direita->x(), livro->x() + livro->width()) << "the extended mode's area lies right of the book's";
    ASSERT_TRUE(w->cdsLF_Mercadoria.locate(QStringLiteral("ID_LF_Mercadoria"), vx::Value(qint64(4))));
    EXPECT_EQ(campo(*w, "Alternativo_ICMS_Base"), "9360");

    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->btnAtivar_NF->isVisible()) << "the row is active already";
    EXPECT_TRUE(w->btnDesativar_NF->isVisible());
    EXPECT_TRUE(w->btnCancelar_NF->isVisible());
    replaceText(w.get(), "edtAlternativo_IPI_Valor", "468");
    // The button only changes the status of the row being edited; the confirm below writes it
    // together with the IPI value.
    click(w->btnDesativar_NF);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->btnDesativar_NF->isVisible());
    EXPECT_EQ(servidor("SELECT ID_Status_Mercadoria FROM LF_Mercadoria WHERE ID_LF_Mercadoria = 4"), "2");
    // The amount is compared as whole cents, 468 giving 46800, so the check doesn't depend on how
    // the database prints a decimal number.
    EXPECT_EQ(servidor("SELECT CAST(ROUND(Alternativo_IPI_Valor * 100) AS INTEGER) FROM LF_Mercadoria WHERE ID_LF_Mercadoria = 4"), "46800");
}

// The area and its buttons are not created at all in this mode, so their pointers are null; code
// that touches them has to test for that. The status is translated for display only, and the
// stored code stays in the field.
TEST_F(LivroSemModoEstendido, WithoutTheMode_InactiveShowsActive_TheAreaIsAbsent_AndTheRestrictedValuesReadEmpty)
{
    auto w = abrirNaLinha(2);
    EXPECT_EQ(w->dblkpID_Status_Mercadoria->displayValue(), "Ativa");
    EXPECT_EQ(campo(*w, "ID_Status_Mercadoria"), "2") << "display only";
    EXPECT_EQ(w->gbValores_Alternativos, nullptr);
    EXPECT_EQ(w->btnDesativar_NF, nullptr);
    EXPECT_GE(w->width(), 542);
    EXPECT_EQ(w->findChild<QWidget *>("pnlModo_Estendido"), nullptr);
    ASSERT_TRUE(w->cdsLF_Mercadoria.locate(QStringLiteral("ID_LF_Mercadoria"), vx::Value(qint64(3))));
    EXPECT_EQ(w->dblkpID_Status_Mercadoria->displayValue(), "Ativa");
    EXPECT_TRUE(w->cdsLF_Mercadoria.fieldByName(QStringLiteral("NF_Numero_Duplicacao"))->isNull());
    ASSERT_TRUE(w->cdsLF_Mercadoria.locate(QStringLiteral("ID_LF_Mercadoria"), vx::Value(qint64(4))));
    // Row 4 does hold 9360 in the database. The value is withheld from this session rather than
    // missing, which matters when the row is saved.
    EXPECT_TRUE(w->cdsLF_Mercadoria.fieldByName(QStringLiteral("Alternativo_ICMS_Base"))->isNull());
}

TEST_F(LivroSemModoEstendido, WithoutTheMode_TheServerRefusesTheModesColumnsAndStatuses_AndTheChangeStaysPending)
{
    struct Caso {
        const char *campo, *valor, *recusa;
    };
    // Each case names a field, a value the mode reserves for itself, and the server's refusal for
    // it. Of the statuses only 2 and 4 are tried; 3 is saved further down.
    const Caso casos[] = {
        {"Alternativo_ICMS_Base", "10", "A coluna Alternativo_ICMS_Base só é gravada no modo estendido dos Livros Fiscais."},
        {"NF_Numero_Duplicacao", "45602", "A coluna NF_Numero_Duplicacao só é gravada no modo estendido dos Livros Fiscais."},
        {"ID_Status_Mercadoria", "2", "O Status 2 só é gravado no modo estendido dos Livros Fiscais."},
        {"ID_Status_Mercadoria", "4", "O Status 4 só é gravado no modo estendido dos Livros Fiscais."},
    };
    auto w = abrirNaLinha(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.recusa);
        click(w.get(), "btnAlterar");
        // Writes to the dataset directly, because without the mode the window has no
        // alternative-values area to type in. That way the change gets as far as the server, whose
        // own guard is what this test is about.
        w->cdsLF_Mercadoria.fieldByName(QString::fromLatin1(c.campo))->setAsString(QString::fromLatin1(c.valor));
        // Two messages in this order: the server's reason first, then the window's general notice
        // that the change was not made.
        messages.expect(Information, QString::fromUtf8(c.recusa)).expect(Information, "Impossível efetuar alterações");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->Editando());
        EXPECT_EQ(campo(*w, c.campo), c.valor) << "the change stays pending";
        // The refused value is still pending in the row. Without this cancel it would be sent
        // again along with the next case.
        click(w.get(), "btnCancelar");
    }
    // The one row counted is row 4, which had its value from the start; the refused 10 was not
    // written to row 1.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Mercadoria WHERE Alternativo_ICMS_Base IS NOT NULL"), "1");
    EXPECT_EQ(servidor("SELECT ID_Status_Mercadoria FROM LF_Mercadoria WHERE ID_LF_Mercadoria = 1"), "1");
    // What the mode leaves to every user still saves: a cancelled row.
    click(w.get(), "btnAlterar");
    click(w->btnCancelar_NF);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT ID_Status_Mercadoria FROM LF_Mercadoria WHERE ID_LF_Mercadoria = 1"), "3");
    // A row with alternative values saves as well, and keeps them: what the user read empty is not written.
    ASSERT_TRUE(w->cdsLF_Mercadoria.locate(QStringLiteral("ID_LF_Mercadoria"), vx::Value(qint64(4))));
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "edtObservacao", "Conferida");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Only the remark may change. The user read the ICMS base as empty, so writing back that null
    // would erase the stored 9360, checked here as 936000 cents.
    EXPECT_EQ(servidor("SELECT Observacao || '|' || CAST(ROUND(Alternativo_ICMS_Base * 100) AS INTEGER) FROM LF_Mercadoria "
                       "WHERE ID_LF_Mercadoria = 4"),
              "Conferida|936000");
}

// The check of the accounting year happens in the client: no apply reaches the server and the row
// remains in editing.
TEST_F(Livro, Confirm_RefusesADateOfAClosedYear_AndSavesNothing)
{
    auto w = abrirNaLinha(1);
    click(w.get(), "btnAlterar");
    w->cdsLF_Mercadoria.fieldByName(QStringLiteral("Data_de_Emissao"))->setAsDateTime(QDateTime(QDate(2024, 12, 20), QTime(0, 0)));
    messages.expect(Information, "Ano da Contabilidade não disponível");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
}

// Company and status are never set by the test; the insertion presets them, and the final 1|S|1
// shows that they are saved with the typed fields. Only the document type goes through its
// control, because the link from "Saída" to S is what is being checked.
TEST_F(Livro, Insert_TheTypeListWritesTheType_AndTheRowSavesActiveInTheCompany)
{
    auto w = abrirNaLinha(1);
    click(w.get(), "btnIncluir");
    escolher(w->cbTipo_de_Documento, "Saída");
    EXPECT_EQ(campo(*w, "Tipo_de_Documento"), "S");
    vx::ClientDataSet &d = w->cdsLF_Mercadoria;
    d.fieldByName(QStringLiteral("NF_Numero"))->setAsInteger(17001);
    d.fieldByName(QStringLiteral("ID_Especie"))->setAsInteger(2);
    d.fieldByName(QStringLiteral("Data_de_Entrada_ou_Saida"))->setAsDateTime(QDateTime(QDate(2026, 11, 28), QTime(0, 0)));
    d.fieldByName(QStringLiteral("CFOP_NF"))->setAsString(QStringLiteral("5.101"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->cbTipo_de_Documento->isEnabled());
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Tipo_de_Documento || '|' || ID_Status_Mercadoria FROM LF_Mercadoria WHERE NF_Numero = 17001"),
              "1|S|1");
}

// ---- The source documents

struct Documento_Fiscal {
    int linha;
    const char *janela;
    std::vector<const char *> propriedades;
    QStringList esperadas;
};

// The row's type decides which window opens and which key it gets: row 1, an entry, passes one
// receipt number, 5601; row 2, an exit, passes the three parts of an invoice's key.
TEST_F(Livro, SourceDocument_AnEntryOpensItsReceipt_AnExitItsInvoice)
{
    const Documento_Fiscal casos[] = {
        {1, "TfrmCO_Recebimento", {"ID_Numero_AR_a_Retornar"}, {"ID_Numero_AR_a_Retornar=5601"}},
        {2, "TfrmFA_Nota_Fiscal", {"ID_Empresa", "ID_Serie", "ID_Nota_Fiscal"}, {"ID_Empresa=1", "ID_Serie=1", "ID_Nota_Fiscal=4951"}},
    };
    auto w = abrirNaLinha(1);
    for (const Documento_Fiscal &c : casos) {
        SCOPED_TRACE(c.janela);
        // Stands in for the real window under its class name for this round of the loop, so it
        // must exist before the click that opens it.
        JanelaSubstituta janela(QString::fromLatin1(c.janela));
        ASSERT_TRUE(w->cdsLF_Mercadoria.locate(QStringLiteral("ID_LF_Mercadoria"), vx::Value(qint64(c.linha))));
        QStringList recebidas;
        Modals modals;
        // The properties are read while the window is open, and only the resulting texts are kept
        // for the comparison after it closes.
        modals.expect(QString::fromLatin1(c.janela), [&](QWidget &j) { recebidas = Propriedades_Recebidas(j, c.propriedades); });
        click(w->btnDocumento_Fiscal);
        EXPECT_EQ(recebidas, c.esperadas);
    }
}

TEST_F(Livro, ThirdPartiesButton_OpensTheRegisterOnTheRowsThirdParty)
{
    auto w = abrirNaLinha(2);
    JanelaSubstituta cadastro(QStringLiteral("TfrmPG_Terceiro"));
    QString sentenca;
    Modals modals;
    modals.expect("TfrmPG_Terceiro", [&](QWidget &j) { sentenca = j.property("Sentenca_SQL_Atual").toString(); });
    click(w->btnPG_Terceiro);
    // The whole sentence is compared, including its runs of spaces, so a change in how the text is
    // put together fails here even if the query means the same.
    EXPECT_EQ(sentenca, "Select *  From PG_Terceiro  Where ID_Terceiro = 3002    and ID_Empresa = 1");
}

// ---- The integration run

class Integracao : public Livros_FiscaisTeste {
protected:
    Integracao() : Livros_FiscaisTeste(false) {}

    std::unique_ptr<TfrmLF_Integracao> abrir(const QString &tipo, QDate inicial, QDate final_)
    {
        auto w = vx::WindowRegistry::instance().create<TfrmLF_Integracao>(QStringLiteral("TfrmLF_Integracao"), &session.main());
        showWindow(w.get());
        escolher(w->cbTipo_de_Documento, tipo);
        // An invalid QDate leaves the edit as the window set it up. The cases of a missing date
        // pass QDate() for this reason.
        if (inicial.isValid())
            w->edtData_para_Integracao_Inicial->setDate(inicial);
        if (final_.isValid())
            w->edtData_para_Integracao_Final->setDate(final_);
        return w;
    }
};

const QString kConfirmaIntegracao = QStringLiteral("A Integração irá excluir todas as Notas Fiscais do período selecionado antes de "
                                                   "integrar os novos lançamentos. Confirma a operação?");

// The whole path of a successful run: confirmation, one command with the type as its code and the
// dates as dd/mm/yyyy, then the success message. A reply without content counts as success.
TEST_F(Integracao, Exits_Yes_SendsTheCommand_AndTheEmptyReplyIsSuccess)
{
    auto w = abrir("Saída", QDate(2026, 11, 1), QDate(2026, 11, 30));
    messages.expect(Confirmation, kConfirmaIntegracao, Answer::Yes).expect(Information, "Integração Concluída com Sucesso!");
    click(w->btnProcessar);
    EXPECT_EQ(integracoes(),
              QStringList({"<processar_integracao_fiscal><id_empresa>1</id_empresa><tipo_de_documento>S</tipo_de_documento>"
                           "<data_para_integracao_inicial>01/11/2026</data_para_integracao_inicial><data_para_integracao_final>"
                           "30/11/2026</data_para_integracao_final></processar_integracao_fiscal>"}));
    EXPECT_TRUE(w->btnProcessar->isEnabled());
    // The fixture's four rows are one entry and three exits. The run clears the three exits, none
    // come back, and the entry stays, so the deletion is limited to the chosen type.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Mercadoria WHERE Tipo_de_Documento = 'S'"), "0") << "the period's exits were rebuilt";
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Mercadoria WHERE Tipo_de_Documento = 'E'"), "1");
}

// Five ways to stop before anything is sent. The first declines the confirmation; the others fail
// on a date and get no question at all, which verify confirms in each round.
TEST_F(Integracao, No_ClosedYear_OrMissingDates_SendNothing)
{
    struct Caso {
        QDate inicial, final_;
        MessageKind tipo;
        const char *mensagem;
        Answer resposta;
    };
    const Caso casos[] = {
        {QDate(2026, 11, 1), QDate(2026, 11, 30), Confirmation, "", Answer::No},
        {QDate(2024, 11, 1), QDate(2026, 11, 30), Information, "Ano da Contabilidade não disponível", Answer::Ok},
        {QDate(2026, 11, 1), QDate(2024, 11, 30), Information, "Ano da Contabilidade não disponível", Answer::Ok},
        {QDate(), QDate(2026, 11, 30), Information, "É obrigatório informar uma Data Inicial para a Integração!", Answer::Ok},
        {QDate(2026, 11, 1), QDate(), Information, "É obrigatório informar uma Data Final para a Integração!", Answer::Ok},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrir("Entrada", c.inicial, c.final_);
        // The confirmation case leaves its text empty in the table, and the shared constant is
        // used in its place.
        messages.expect(c.tipo, c.tipo == Confirmation ? kConfirmaIntegracao : QString::fromUtf8(c.mensagem), c.resposta);
        click(w->btnProcessar);
        messages.verify();
        EXPECT_TRUE(integracoes().isEmpty());
    }
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Mercadoria"), "4");
}

// Only an empty reply means success. A mensagem_rejeicao is shown alone, as information; a reply
// of some other form is shown whole, as a warning, so that nobody takes it for a finished run.
TEST_F(Integracao, ARefusalShowsTheServersText_AnUnexpectedReplyIsNeverSuccess)
{
    struct Caso {
        const char *resposta, *mensagem;
        MessageKind tipo;
    };
    const Caso casos[] = {
        {"<processar_integracao_fiscal><mensagem_rejeicao>Período bloqueado.</mensagem_rejeicao></processar_integracao_fiscal>",
         "Período bloqueado.", Information},
        {"<processar_integracao_fiscal><ok>S</ok></processar_integracao_fiscal>",
         "Resposta inesperada do servidor: <processar_integracao_fiscal><ok>S</ok></processar_integracao_fiscal>", Warning},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Sets the server's answer for this round; it must be in place before the click that sends
        // the command.
        session.server.reply(QStringLiteral("SLF"), QStringLiteral("processar_integracao_fiscal"), QString::fromUtf8(c.resposta));
        auto w = abrir("Entrada", QDate(2026, 11, 1), QDate(2026, 11, 30));
        messages.expect(Confirmation, kConfirmaIntegracao, Answer::Yes).expect(c.tipo, QString::fromUtf8(c.mensagem));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_TRUE(w->btnProcessar->isEnabled());
    }
}

// Builds its own session instead of using the fixture, in order to grant one right only, the one
// for the book. The window is declared last, so it is destroyed before the messages and the
// session it depends on.
TEST(Livros_Fiscais_Direitos, WithoutTheIntegrationsItem_TheServerRefusesTheRun)
{
    ClientSession session(kLivrosFiscaisFixture);
    session.server.grant({QStringLiteral("LF_Entrada_Saida_de_Mercadorias")});
    Messages messages;
    auto w = std::make_unique<TfrmLF_Integracao>(&session.main());
    showWindow(w.get());
    w->edtData_para_Integracao_Inicial->setDate(QDate(2026, 11, 1));
    w->edtData_para_Integracao_Final->setDate(QDate(2026, 11, 30));
    // The client still asks and sends; the refusal comes from the server after the Yes, and the
    // four rows are left as they were.
    messages.expect(Confirmation, kConfirmaIntegracao, Answer::Yes)
        .expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w->btnProcessar);
    EXPECT_TRUE(w->btnProcessar->isEnabled());
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM LF_Mercadoria"), "4");
}

// ---- The register of statuses

class Status : public Livros_FiscaisTeste {
protected:
    Status() : Livros_FiscaisTeste(false) {}
};

// The duplicate check stops an insertion in the client, with no apply sent. The second half alters
// row 3, whose code naturally exists already, and must still save: the check must not count the
// altered row as its own duplicate.
TEST_F(Status, InsertingAnExistingCode_IsRefusedBeforeTheServer_AlteringADescriptionSaves)
{
    auto w = vx::WindowRegistry::instance().create<TfrmLF_Status_Mercadoria>(QStringLiteral("TfrmLF_Status_Mercadoria"), &session.main());
    showWindow(w.get());
    EXPECT_EQ(coluna(w->cdsLF_Status_Mercadoria, "Descr_Status_Mercadoria"), QStringList({"Ativa", "Inativa", "Cancelada", "Duplicada"}));
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtID_Status_Mercadoria", "3");
    messages.expect(Information, "Status de Mercadoria já cadastrado !!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
    // Leaves the refused insertion, so that the locate below works on the stored rows.
    click(w.get(), "btnCancelar");

    ASSERT_TRUE(w->cdsLF_Status_Mercadoria.locate(QStringLiteral("ID_Status_Mercadoria"), vx::Value(qint64(3))));
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtDescr_Status_Mercadoria", "Cancelada pelo emitente");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT Descr_Status_Mercadoria FROM LF_Status_Mercadoria WHERE ID_Status_Mercadoria = 3"), "Cancelada pelo emitente");
}

// Fixes the order of the two checks on an insertion. The search for a duplicate runs first and
// takes the empty code as 0; it finds nothing, and only then does the required-field check stop
// the save and name Código.
TEST_F(Status, AnEmptyCodeIsCountedAsZero_ThenTheRequiredCheckNamesIt)
{
    auto w = vx::WindowRegistry::instance().create<TfrmLF_Status_Mercadoria>(QStringLiteral("TfrmLF_Status_Mercadoria"), &session.main());
    showWindow(w.get());
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtDescr_Status_Mercadoria", "Sem codigo");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Código antes de prosseguir");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(session.server.applies().empty());
    // The server did receive the duplicate query with 0 in place of the missing code. Without that
    // substitution the condition would end after the equals sign and not be valid SQL.
    EXPECT_TRUE(session.server.commandTexts().join(' ').contains("ID_Status_Mercadoria = 0"));
}

} // namespace
