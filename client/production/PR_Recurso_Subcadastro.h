#pragma once
// The registers of production resources: the base of the resource register and of its
// sub-registers (thickness ranges, calendar dates, product types), which are written once: a
// list dialog of the resource's rows whose double click opens the detail register on the
// current row, and that detail register. Each member is its caption, table, selects and key
// fields. Including, changing and deleting need behaviour 62, read when the window is created.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;

namespace vx {
class DBGrid;
}

// The behaviour that lets a user include, change and delete resources and their sub-registers.
inline constexpr int Comportamento_Cadastro_Recursos = 62;

// A register of resources or their information: including, changing and deleting need
// behaviour 62, read at creation; without it the buttons answer the window's message and the
// Ctrl shortcuts do nothing (Esc and Enter still act).
class TfrmPR_Cadastro_Recursos : public TfrmPadraoCadastro {
public:
    TfrmPR_Cadastro_Recursos(QWidget *owner, QString Mensagem_Sem_Permissao);

    bool Permitir_Inc_Alt_Excl = false;

    void FormKeyDown(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;

protected:
    // Behaviour 62, or the message and false.
    bool Permitido();

private:
    QString mensagem_;
};

// The detail register of one sub-register row.
class TfrmPR_Recurso_Subcadastro : public TfrmPR_Cadastro_Recursos {
public:
    struct Membro {
        const char *Classe;  // the window's class, without the leading T as its object name
        const char *Titulo;
        const char *Tabela;
        bool Empresa_na_Inclusao = false; // new rows take the current company
        bool Alterar_sem_Registro_Recusado = false; // "Impossível alterar!" with no row
    };

    TfrmPR_Recurso_Subcadastro(QWidget *owner, Membro membro);

    vx::ClientDataSet cdsSubcadastro{QStringLiteral("cdsSubcadastro")};
    QLabel *lblRecurso = nullptr;

    void Navegar(bool Yesno) override;
    void FormCreate() override;
    void FormShow() override;
    void btnAlterarClick() override;

protected:
    // The member's fields go on this form; then Abrir() opens the register.
    vx::FieldForm &Formulario_Membro() { return form_; }
    // The controls enabled only while a row is being added.
    QList<QWidget *> Controles_Inclusao;
    void Abrir();
    // The resource and the select the opener gave (the member's public fields).
    virtual int Recurso() const = 0;
    virtual QString Sentenca() const = 0;
    // The dataset opened again with the opener's select, while browsing.
    void Reabrir();

    bool event(QEvent *e) override;

private:
    Membro membro_;
    vx::FieldForm form_;
};

// The list dialog of a resource's sub-register rows.
class TfrmPR_Lista_Recurso_Subcadastro : public QDialog {
public:
    TfrmPR_Lista_Recurso_Subcadastro(QWidget *owner, const char *classe, const char *titulo);
    ~TfrmPR_Lista_Recurso_Subcadastro() override;

    QLabel *lblRecurso = nullptr;
    vx::DBGrid *DBGLista = nullptr;
    vx::ClientDataSet cdsLista{QStringLiteral("cdsLista")};
    vx::DataSource dsLista;
    // The list's select, set by the opener.
    QString Sentenca_SQL;

    // Opens the list with Sentenca_SQL on the table's provider.
    void Abrir(const QString &Tabela);
    void DBGListaDblClick();

protected:
    // Opens the detail window for the current row (for the resource alone on an empty list).
    virtual void Abrir_Detalhe() = 0;
    // Shows the detail window modally with the resource label copied, then reloads the list.
    void Mostrar_Detalhe(TfrmPR_Recurso_Subcadastro &Detalhe);
};
