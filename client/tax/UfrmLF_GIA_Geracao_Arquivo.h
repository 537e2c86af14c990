#pragma once
// "Geração Arquivo GIA": writes the pre-formatted GIA-SP file (layout 0210, ".PRF") of one month
// of the current company from its declaration, then has the server stamp the declaration with
// the moment of the file. The declaration window opens it with the month and the year.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;
namespace vx {
class DirectoryEdit;
}

class TfrmLF_GIA_Geracao_Arquivo : public QDialog {
public:
    explicit TfrmLF_GIA_Geracao_Arquivo(QWidget *owner = nullptr);

    QLineEdit *edtMes = nullptr;
    QLineEdit *edtAno = nullptr;
    vx::DirectoryEdit *FneArquivo_GIA = nullptr;
    QPushButton *btnGerar_GIA = nullptr;

    QString Caminho_do_Arquivo;
    QDateTime Data_e_Hora_Geracao_Arquivo;
    // The record types and the file's constants, assigned at every generation.
    QString Tipo_CR01, Tipo_CR05, Tipo_CR10, Tipo_CR14, Tipo_CR18, Tipo_CR20, Tipo_CR25, Tipo_CR26, Tipo_CR27;
    QString Tipo_Docto, Versao_Front_End, Versao_Pref, Origem_PreDig, Chave_Interna;

    void btnGerar_GIAClick();

    // An amount of the file: fifteen digits with the cents, zeros for nothing or less.
    static QString Formatar_Valor_GIA(const vx::Decimal &Valor);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The file's lines for the company's declaration of the month; empty when it has none.
    QStringList Montar_Arquivo(int Ano, int Mes, int &Empresa);
    bool shown_ = false;
};
