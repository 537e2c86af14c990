#pragma once
// The documents of a credit analysis: PDF files on the credit FTP account, one folder per CNPJ
// root, registered as rows of PG_Terceiro_Credito_Anexo. What the attachments window and the
// analysis window's attachment box share: the visibility rule of restricted files, the local
// folder, the name of a new file and the one routine that fetches a file and opens it.
//
// The box is embedded by the analysis window:
//
//   anexos = new TAnexos_Analise_Credito(this, {pcPadrao, Too_padrao});
//   anexos->ID_Terceiro = [this] { return ID_Terceiro; };
//   anexos->ID_Terceiro_Credito = [this] { return analise atual; };
//   anexos->Navegando = [this] { return !Editando(); };
//   layout->addWidget(anexos);  layout->addWidget(anexos->pnlEscolha_Anexo);
//   anexos->Carregar_Tipos_Anexos_Inseridos();   // on every redraw of the analysis

#include <QDateTime>
#include <QGroupBox>
#include <QList>
#include <QString>

#include <functional>

class QListWidget;
class QPushButton;
class QWidget;

// Files of type 1 are restricted: a user who holds neither behaviour 166 nor 167 (in the
// current company) sees only those he added. Gives the condition to append to a select of
// attachment rows (" and (...)" over the table's alias), empty for holders.
QString Filtro_Visibilidade_Anexos(const QString &Alias);

// The CNPJ root (first 8 characters of the stored CNPJ) of a third party.
QString Raiz_CNPJ_Anexos(int ID_Terceiro);

// The workstation's copies of a root's documents: "Anexos_Analise_de_Credito/<root>" under
// the system folder (an installed client's own folder may not be writable).
QString Caminho_Download_Anexos(const QString &Raiz);

// Type description + "_" + ("Unid_" + branch in 4 digits + "_" when the branch is above 0) +
// yyyymmddhhnnss + ".PDF".
QString Nome_Arquivo_Anexo(const QString &Descricao_Tipo, const QString &Filial, const QDateTime &Momento);

// Runs one transfer under the wait window with the credit FTP account, read at each transfer:
// Transferir gets user, password, host and port and answers the FTP routine's message.
QString Transferir_Arquivo_Credito(
    const std::function<QString(const QString &Usuario, const QString &Senha, const QString &Host, int Porta)> &Transferir);

// The local copy of Nome in Caminho_Download when there is one; otherwise the file is
// downloaded from the root's FTP folder first (a failure is shown and nothing is opened).
// Then it is opened with the desktop's program for it.
// The stored name reduced to a base name: what is opened inside the download folder.
QString Nome_Base_Anexo(const QString &Nome);
void Abrir_Arquivo_Anexo(const QString &Caminho_Download, const QString &Raiz, const QString &Nome);

// The attachment box of the analysis window: "Gerenciar Anexos..." and one button per type
// present; the panel "Escolha o Anexo à ser Visualizado" lists the files of a type that has
// several.
class TAnexos_Analise_Credito : public QGroupBox {
public:
    // Janela owns the panel; Ocultar are hidden while the panel is shown (the page control
    // and the toolbar).
    TAnexos_Analise_Credito(QWidget *Janela, QList<QWidget *> Ocultar);

    std::function<int()> ID_Terceiro;
    std::function<int()> ID_Terceiro_Credito; // 0: no saved analysis
    std::function<bool()> Navegando;          // browsing (not inserting or editing)

    QPushButton *btnGerenciar_Anexos = nullptr;
    QWidget *pnlBotoes_Tipos = nullptr;
    QWidget *pnlEscolha_Anexo = nullptr;
    QListWidget *lstAnexos_do_Tipo = nullptr;
    QPushButton *btnVisualizar_Anexo = nullptr;
    QPushButton *btnSair_Anexo = nullptr;

    // One button per distinct type description among the analysis's visible files, by
    // description.
    void Carregar_Tipos_Anexos_Inseridos();
    // The visible files of the type: one is opened at once, several are listed in the panel.
    void Mostrar_Anexos_do_Tipo(const QString &Descricao_Tipo);
    // Opens the attachments window for a saved analysis being browsed; rebuilds the buttons.
    void btnGerenciar_AnexosClick();
    void btnVisualizar_AnexoClick();
    void btnSair_AnexoClick();

private:
    QString Raiz() const;
    QList<QWidget *> Ocultar_;
    QList<QPushButton *> Botoes_Tipos_;
};
