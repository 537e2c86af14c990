#pragma once
// Imports the steel mill COSIPA's STM400 certificate files chosen from the folder of the
// quality parameters into CQ_Certificado_Receb_Eletr; each file imported is renamed so that
// it is not offered again.

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

class TfrmCQ_Receb_Eletr_COSIPA : public QDialog {
public:
    explicit TfrmCQ_Receb_Eletr_COSIPA(QWidget *owner = nullptr);

    QString Path_Arquivos_COSIPA; // folder and file mask of the parameters
    QString Transmissor_CEletr;   // CNPJ digits of the sending mill
    QString Receptor_CEletr;      // CNPJ digits of the company's own third party

    QPushButton *btnSelecionar_Arquivo = nullptr;
    QPushButton *btnProcessar_Arquivos = nullptr;
    QLabel *stxtStatus = nullptr;
    QListWidget *lboxArquivos = nullptr; // the chosen names, not shown
    QWidget *pnProgresso = nullptr;
    QProgressBar *pbArquivos = nullptr;
    QLabel *stxtProcessando = nullptr;
    QLabel *stxtArquivo = nullptr;
    QProgressBar *pbLinhas = nullptr;

    void btnSelecionar_ArquivoClick();
    void btnProcessar_ArquivosClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
