#pragma once
// The grant windows: a selector (a company or a user) above the grid of that selector's
// grants, edited in place after "Alterar" and applied by "Salvar". TfrmCA_Concessao is
// their common frame; TfrmCA_Entidade_Comportamento grants behaviours to a user in the
// current company.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/FieldForm.h"

#include <QDialog>
#include <QString>

class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCA_Concessao : public QDialog {
public:
    ~TfrmCA_Concessao() override;

    // ---- Components ----
    QWidget *ToolBar1 = nullptr;
    QToolButton *btnAlterar = nullptr;
    QToolButton *btnGravar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QTabWidget *PageControl1 = nullptr;
    vx::DBLookupComboBox *Seletor = nullptr; // dblkpPG_Empresa or dblkpCA_Entidade
    vx::DBGrid *DBGrid1 = nullptr;
    vx::DataSource dsConcessoes;             // automatic edit off until editing starts
    QMenu *PopupMenu1 = nullptr;
    QAction *Item_Procura = nullptr;         // the picker item of the pop-up menu

    // ---- Actions (buttons and keys) ----
    void AlterarExecute();
    void SalvarExecute();
    void CancelarExecute();
    void Item_ProcuraClick();

    // Whether the grants are being edited.
    bool Editando() const { return dsConcessoes.autoEdit(); }

protected:
    TfrmCA_Concessao(QWidget *owner, const QString &nomeSeletor, const QString &legendaSeletor,
                     const QString &legendaProcura, const QString &nomeProcura);

    vx::ClientDataSet &Concessoes() const;
    // How a refusal of the server reaches the user on "Salvar".
    enum Recusa {
        Mostrar_Recusa,          // the server's text, then the window's own message
        Somente_Mensagem_Padrao, // the window's own message only
    };
    // Binds the grants dataset to its provider of "Geral", declares the grid's fields and
    // shows it in the grid.
    void Preparar_Concessoes(vx::ClientDataSet &Tabela, const QString &Provider, std::initializer_list<vx::FieldDecl> Campos,
                             Recusa Recusa_do_Servidor);
    // Grid read-only, selector, "Alterar", "Salvar", "Cancelar" and the picker item.
    void Habilitar_Edicao(bool Ativar);
    // Runs when a selector entry is chosen: reloads the grants of the chosen key.
    virtual void Carregar_Concessoes(int chave) = 0;
    // Opens the window's picker; its result (0 when nothing was chosen).
    virtual int Procurar() = 0;
    virtual QString Campo_Chave() const = 0;
    // The key chosen in the selector (0 when none).
    int Chave_Selecionada() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Selecionar();
};

class TfrmCA_Entidade_Comportamento : public TfrmCA_Concessao {
public:
    explicit TfrmCA_Entidade_Comportamento(QWidget *owner = nullptr);
    // The grid lets go of the grants before they go.
    ~TfrmCA_Entidade_Comportamento() override { dsConcessoes.setDataSet(nullptr); }

    // The active users with a company grant in the current company.
    vx::ClientDataSet cdsFiltro_Entidade_Empresa{QStringLiteral("cdsFiltro_Entidade_Empresa")};
    vx::ClientDataSet cdsFiltro_Entidade_Comportamento{QStringLiteral("cdsFiltro_Entidade_Comportamento")};
    vx::DBLookupComboBox *dblkpCA_Entidade = nullptr;

protected:
    void Carregar_Concessoes(int chave) override;
    int Procurar() override;
    QString Campo_Chave() const override { return QStringLiteral("ID_Comportamento"); }
};

// The user selector of the behaviour and menu grant windows: its list dataset and combo.
void Preparar_Seletor_Entidades(vx::ClientDataSet &lista, vx::DBLookupComboBox &seletor);
