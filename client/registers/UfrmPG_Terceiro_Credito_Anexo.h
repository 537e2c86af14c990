#pragma once
// The documents of one credit analysis ("Anexos da Análise de Crédito de Terceiros"): adds a
// PDF file (sent to the root's FTP folder under a name made of its type, branch and time),
// lists, opens and removes the files, and shows which types are present. Opened by the
// analysis window's attachment box (Anexos_Analise_Credito.h), or by name with the properties
// of the same names:
//
//   TfrmPG_Terceiro_Credito_Anexo janela(this);
//   janela.ID_Terceiro = terceiro;              // whose CNPJ root names the folder
//   janela.ID_Terceiro_Credito = analise;
//   vx::showModal(janela);

#include <QCheckBox>
#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The read-only check box of one attachment type.
class TDBCheckBox_Tipo_Anexo_Enviado : public QCheckBox {
public:
    explicit TDBCheckBox_Tipo_Anexo_Enviado(const QString &caption, QWidget *parent);
    int ID_Tipo_Anexo_Credito = 0;
};

class TfrmPG_Terceiro_Credito_Anexo : public QDialog {
public:
    explicit TfrmPG_Terceiro_Credito_Anexo(QWidget *owner = nullptr);

    // Inputs.
    int ID_Terceiro = 0;
    int ID_Terceiro_Credito = 0;
    // Computed when shown.
    QString Caminho_Download;
    QList<TDBCheckBox_Tipo_Anexo_Enviado *> Tipos_Anexos_Enviados;

    QGroupBox *grpTipos_Anexos_Enviados = nullptr;
    QLineEdit *edtArquivo = nullptr;
    QPushButton *btnProcurar_Arquivo = nullptr;
    QComboBox *cbTipo_Anexo = nullptr;
    QLineEdit *edtFilial = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnVisualizar = nullptr;
    QPushButton *btnSair = nullptr;
    QListWidget *lstArquivos_Inseridos = nullptr; // each entry keeps its type (Qt::UserRole)
    QListWidget *lstResponsaveis = nullptr;

    void Montar_Tipos_Anexos_Enviados();
    void Carregar_Arquivos_Anexos();
    void cbTipo_AnexoChange();
    void btnAdicionarClick();
    void btnExcluirClick();
    void btnVisualizarClick();
    // Whether the current user may add or remove files at the analysis's status: the includer
    // at 1, the management approver at 3, a holder of 165 at 2 and of 166 at 4 (behaviours of
    // the current company); nobody at 8 or when closed.
    bool Verificar_Edicao_Anexos_Permitida();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString Raiz() const;
    bool Tipo_Exige_Filial(int Tipo) const;
    // The name of a new file; the time moves on by a second while the name is already
    // registered for the root, so no upload replaces another file.
    QString Nome_Livre(const QString &Descricao_Tipo, const QString &Filial);
    bool Aberto_ = false;
};
