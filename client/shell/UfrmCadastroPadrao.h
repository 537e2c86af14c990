#pragma once
// The base of every register and document window: the toolbar, the form and grid pages, the
// browsing/editing state machine, the required-field check, the apply of the main dataset's
// changes to the server, the keyboard shortcuts, the filter dialog and the listing report.
// docs/windows.md ("The base data-entry window") shows how to write a descendant.

#include "platform/connection/Value.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/FieldForm.h"

#include <QDialog>
#include <QKeyEvent>
#include <QString>
#include <QTabWidget>
#include <QToolButton>

namespace vx {
class ClientDataSet;
class DBGrid;
class Field;
} // namespace vx

class TfrmPadraoCadastro : public QDialog {
public:
    explicit TfrmPadraoCadastro(QWidget *owner = nullptr);
    ~TfrmPadraoCadastro() override;

    // ---- Public fields ----
    // The base select of the main dataset; the descendant sets it at creation.
    QString Sentenca_SQL_Padrao;
    // The select in force: the base one, or the one the filter dialog made of it.
    QString Sentenca_SQL_Atual;
    // Whether the last delete, confirm or cancel finished successfully.
    bool Atualizacao_OK = false;
    // The question the base delete asks before it deletes the current record; a descendant
    // that names the record sets it before the base step; empty when it asked already.
    QString Pergunta_Exclusao = QStringLiteral("Deseja Excluir este Registro?");
    // Ctrl+I, Ctrl+D, Ctrl+A, Ctrl+C and Escape act only while their buttons are enabled
    // (by default they act in any state; Ctrl+S and Enter confirm only while editing).
    bool Atalhos_Somente_Habilitados = false;
    // A read-only list: Ctrl+P prints, the editing shortcuts do nothing and Escape closes.
    bool Somente_Listagem = false;

    // ---- Components ----
    QWidget *Too_padrao = nullptr;
    QToolButton *btnIncluir = nullptr;
    QToolButton *btnExcluir = nullptr;
    QToolButton *btnAlterar = nullptr;
    QToolButton *btnconfirmar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QToolButton *btnPrimeiro = nullptr;
    QToolButton *btnAnterior = nullptr;
    QToolButton *btnProximo = nullptr;
    QToolButton *btnUltimo = nullptr;
    QToolButton *btnFiltrar = nullptr;
    QToolButton *btnImprimir = nullptr; // hidden; a descendant that prints shows it
    QTabWidget *pcPadrao = nullptr;
    // The pages. Their "Tag" property is the descendant's switch: non-zero on tbsFormulario
    // keeps the base from bringing the form page to the front; non-zero on tbsTabela keeps
    // it from hiding and showing the grid page.  tbsTabela->setProperty("Tag", 1);
    QWidget *tbsFormulario = nullptr; // the descendant's edit controls go here (Formulario())
    QWidget *Conteudo_Formulario = nullptr; // inside tbsFormulario, scrolling when taller than the screen
    QWidget *tbsTabela = nullptr;
    vx::DBGrid *DBGPadrao = nullptr;
    // Automatic edit off while browsing, on while editing; the descendant sets its dataset.
    vx::DataSource Ds_padrao;

    // The "Tag" property of a widget (0 when unset).
    static int Tag(const QWidget *widget);

    // ---- Creation: a descendant's constructor declares its fields and controls on the
    // form page with Formulario(), then opens the register with Abrir_Cadastro(). ----
    // Makes Tabela the main dataset (Ds_padrao's) and returns the form page's field form.
    vx::FieldForm Formulario(vx::ClientDataSet &Tabela);
    // How a refusal of the server reaches the user on confirm or delete.
    enum Recusa {
        Mostrar_Recusa,          // the server's text, then the base window's own message
        Somente_Mensagem_Padrao, // the base window's own message only
    };
    // Binds the main dataset to the provider, sets Sentenca_SQL_Padrao (and Atual) to
    // Sentenca and its command text, installs the refusal message and ends with FormCreate().
    void Abrir_Cadastro(const QString &Modulo, const QString &Provider, const QString &Sentenca,
                        Recusa Recusa_do_Servidor = Mostrar_Recusa);

    // ---- Operations ----
    // Browsing (true) or editing (false): toolbar buttons and pages.
    virtual void Navegar(bool Yesno);
    // Shows the window modally as a picker; the value of column coluna of the record current
    // when it closed (null when the dataset was empty). One pick at a time, for all windows.
    vx::Value Abrirform(const QString &coluna);
    // Opens the main dataset again with Sentenca_SQL_Atual and goes to the last record after
    // an insertion (Novo_Registro), otherwise back to the record with the same Chave.
    void Reabrir_no_Mesmo_Registro(const QString &Chave, bool Novo_Registro);
    // Opens or closes the list dataset of every lookup combo of the window and switches off
    // their clear-on-Escape.
    void Ativar_Tabelas_Lookups(bool True_False);

    // ---- Handlers: a descendant overrides them and runs the base step before or after its
    // own work. Buttons and keys both call these, so an override serves both paths. ----
    // Opens the main dataset. A descendant's constructor ends by calling FormCreate().
    virtual void FormCreate();
    virtual void FormShow();
    // Runs whenever the window closes; clear Fechar to keep it open.
    virtual void FormClose(bool &Fechar);
    // Runs from the base destructor (the base step only: a descendant is gone by then).
    virtual void FormDestroy();
    // Key preview: the window sees each key before the focused control. Accepting the key
    // keeps it from the control; FormKeyPress runs when FormKeyDown did not accept it.
    virtual void FormKeyDown(QKeyEvent &Key);
    virtual void FormKeyPress(QKeyEvent &Key);
    virtual void btnIncluirClick();
    virtual void btnExcluirClick();
    virtual void btnAlterarClick();
    virtual void btnconfirmarClick();
    virtual void btnCancelarClick();
    virtual void btnPrimeiroClick();
    virtual void btnAnteriorClick();
    virtual void btnProximoClick();
    virtual void btnUltimoClick();
    // The filter dialog, then the main dataset opens again with Sentenca_SQL_Atual.
    virtual void btnFiltrarClick();
    virtual void btnImprimirClick();
    virtual void DBGPadraoTitleClick(vx::Field *Column);
    virtual void DBGPadraoDblClick();
    // Bound by descendants that want it: Ds_padrao.onDataChange = [this](vx::Field *f) {
    // Ds_padraoDataChange(f); };
    virtual void Ds_padraoDataChange(vx::Field *Field);

    // Whether the window is editing (the automatic edit of Ds_padrao).
    bool Editando() const { return Ds_padrao.autoEdit(); }
    // Writes the focused data-aware control's pending text into its field, as the confirm
    // does first; false when the field refused it (the refusal has been shown). A check that
    // reads the record before the base confirm calls it.
    bool Gravar_Controle_Atual();
    // The base confirm's required-field check: false, with the first missing field named to the
    // user, when one is empty. A descendant whose checks divide by a required value runs it first.
    bool Campos_Obrigatorios_Preenchidos();
    static void Avisar_Campo_Obrigatorio(const QString &Rotulo);

    void done(int result) override;

protected:
    // The dataset of Ds_padrao; throws when the descendant has not bound one.
    vx::ClientDataSet &Tabela_Padrao() const;

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool previewing_ = false; // a previewed key is being delivered to its control
    bool shownOnce_ = false;
};

// The base window's delete of the current record of `ds`, for windows that are not descendants:
// the empty list's message, the question (none when empty), the apply at once, and the messages
// of a refused apply (the list reopened at its first row) and of a failure. True when deleted.
bool Excluir_Registro_Padrao(vx::ClientDataSet &ds, const QString &pergunta);
