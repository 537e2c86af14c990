#pragma once
// Lets the user pick RND files one EDI customer left in its download folder, checks that each
// was sent by that customer and has the chosen layout, and runs the layout's reader on it. The
// main menu opens it per customer, with the customer's folder, CNPJ root and trade name.

#include "platform/files/RecordFile.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vx {
class DBRadioGroup;
}

class TfrmEDI_Interpretacao_de_Arquivos : public QDialog {
public:
    explicit TfrmEDI_Interpretacao_de_Arquivos(QWidget *owner = nullptr);

    QString Path_Arquivos_para_Interpretacao;         // the download folder followed by a mask ("*.*")
    QString Arquivo_Eletronico_Codigo_do_Transmissor; // the customer's CNPJ root (eight digits)
    QString Nome_Fantasia_do_Cliente_Fornecedor;      // the customer's trade name, for the messages

    // The layouts, in the order of rbLayout_Interpretacao.
    enum Layout { Aviso_de_Embarque,
                  Programacao,
                  Programacao_Diaria };

    vx::DBRadioGroup *rbLayout_Interpretacao = nullptr;
    QPushButton *btnInterpretar_Layout = nullptr;
    QLabel *stxtNome_Arquivo = nullptr;
    QLabel *stxtArquivoNdeN = nullptr;
    QProgressBar *pgrsTotalArquivos = nullptr;
    QLabel *stxtNome_Arquivo_Processado = nullptr;
    QProgressBar *pgrsArquivo = nullptr;
    QListWidget *lboxLista_Arquivos = nullptr; // the chosen names, not shown

    void btnInterpretar_LayoutClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Each answers whether the file passed its checks and was read.
    bool Interpretar_Aviso_de_Embarque(const QString &Arquivo);
    bool Interpretar_Programacao(const QString &Arquivo);
    bool Interpretar_Programacao_Diaria(const QString &Arquivo);
    // The checks both readers share: the file's first line sent by the customer and of the
    // process. Its records when it passed; none, with the message shown, when it is left.
    std::optional<vx::RecordFile> Verificar_Arquivo(const QString &Arquivo, const QString &Processo, const QString &Mensagem_Transmissor,
                                                    const QString &Mensagem_Processo);
    QString Caminho(const QString &Arquivo) const;
    // "Total de Arquivos Processados :" with the count of the file read; the count starts again.
    void Mostrar_Total_Processado();
    void Mostrar_Progresso(bool Visivel);

    int sTotal_Registros = 0;
};
