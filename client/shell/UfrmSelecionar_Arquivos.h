#pragma once
// Picks one or more import files of a folder. The caller sets Path_Arquivos (a folder, whose
// "*.ARQ" files are listed, or a folder followed by a file mask such as "/dados\*.TXT"),
// shows the dialog modally and reads the names left in lboxSelecionado (file names without
// the folder); a dialog closed other than with "Ok" leaves the selection empty.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TfrmSelecionar_Arquivo : public QDialog {
public:
    explicit TfrmSelecionar_Arquivo(QWidget *owner);

    QString Path_Arquivos; // the folder to list, optionally ending in a file mask

    // The folder and the mask of a Path_Arquivos value: a last part with "*" or "?" is the
    // mask (matched without regard to case; "*.*" lists every file, names without a dot too),
    // else the whole is the folder and the mask "*.ARQ".
    // A leading "~/" is the user's home folder.
    struct Pasta_Mascara {
        QString Pasta;
        QString Mascara;
    };
    static Pasta_Mascara Separar_Pasta_Mascara(const QString &Caminho);
    // Whether the last part of Caminho is a mask.
    static bool Termina_em_Mascara(const QString &Caminho);

    // The names chosen, in the order of the selected list.
    QStringList Arquivos_Selecionados() const;

    QListWidget *flboxArquivos = nullptr;
    QListWidget *lboxSelecionado = nullptr;
    QPushButton *btnMail_Selecionar = nullptr;
    QPushButton *btnMail_Selecionar_Todos = nullptr;
    QPushButton *btnMail_Remover = nullptr;
    QPushButton *btnMail_Remover_Todos = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QLabel *stxtPath = nullptr;
    QLabel *stxtTotalArqsEncontrados = nullptr;
    QLabel *stxtTotalArqsSelecionados = nullptr;

    // Escape and the close request empty the selection, as "Cancelar" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnMail_SelecionarClick();
    void btnMail_Selecionar_TodosClick();
    void btnMail_RemoverClick();
    void btnMail_Remover_TodosClick();
    bool Arquivo_Ja_Selecionado(const QString &Arquivo) const;
    void Atualizar_Total_Selecionados();
};
