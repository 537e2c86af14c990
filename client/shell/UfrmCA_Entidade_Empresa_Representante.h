#pragma once
// The per-company assignment windows of a user: the pairs (company, item) assigned to the
// user above the pairs still available, "Adicionar" and "Remover" in between. Representatives,
// product groups and product subgroups share this window and differ in their lists and
// command; the representatives' window also sorts and searches its available list.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmCA_Entidade_Empresa_Vinculo : public QDialog {
public:
    // What tells the three windows apart.
    struct Definicao {
        QString objeto;            // "frmCA_Entidade_Empresa_Representante"
        QString titulo;
        QString cdsSelecionados, dspSelecionados, moduloSelecionados;
        QString cdsDisponiveis, dspDisponiveis, moduloDisponiveis;
        QString comando;           // the assignment command
        QString elementoItem;      // "id_representante"
        QString campoItem;         // "ID_Representante"
        QString campoDescricao;    // "Nome_Razao_Representante"
        QString rotuloItem;        // the item column's caption
    };

    // The grids let go of the lists before they go.
    ~TfrmCA_Entidade_Empresa_Vinculo() override
    {
        dsSelecionados_.setDataSet(nullptr);
        dsDisponiveis_.setDataSet(nullptr);
    }

    // Inputs: the user whose assignments are shown.
    qint64 ID_Entidade = 0;
    QString Descricao_Entidade;

    QLabel *lblEntidade_Atual = nullptr;
    vx::DBGrid *DBGSelecionados = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;

    vx::ClientDataSet &Selecionados() { return selecionados_; }
    vx::ClientDataSet &Disponiveis() { return disponiveis_; }

    void Carregar_Selecionados();
    void Carregar_Disponiveis();
    void btnAdicionarClick();
    void btnRemoverClick();

protected:

    TfrmCA_Entidade_Empresa_Vinculo(QWidget *owner, const Definicao &definicao);

    // The selects of both lists for ID_Entidade.
    virtual QString Sentenca_Selecionados() const = 0;
    virtual QString Sentenca_Disponiveis() const = 0;
    // After the available list was (re)opened.
    virtual void Disponiveis_Abertos() {}

    void showEvent(QShowEvent *event) override;

    Definicao definicao_;
    vx::ClientDataSet selecionados_;
    vx::ClientDataSet disponiveis_;
    vx::DataSource dsSelecionados_;
    vx::DataSource dsDisponiveis_;
    QWidget *painelBusca_ = nullptr; // above the available list; a window that searches fills it

private:
    void Atualizar_Vinculo(bool Inserir, vx::ClientDataSet &Lista);
    void Declarar_Campos(vx::ClientDataSet &cds);
};

class TfrmCA_Entidade_Empresa_Representante : public TfrmCA_Entidade_Empresa_Vinculo {
public:
    explicit TfrmCA_Entidade_Empresa_Representante(QWidget *owner = nullptr);

    vx::ClientDataSet &cdsPG_Representantes_Selecionados = selecionados_;
    vx::ClientDataSet &cdsPG_Representantes_Disponiveis = disponiveis_;

    QLabel *lblOrdenado_Por = nullptr;
    QLineEdit *edtBuscar = nullptr;

    void DBGDisponiveisTitleClick(vx::Field *Column);
    void edtBuscarChange();

protected:
    QString Sentenca_Selecionados() const override;
    QString Sentenca_Disponiveis() const override;
    void Disponiveis_Abertos() override;

private:
    QString campoOrdenado_ = QStringLiteral("Nome_Razao_Representante");
};
