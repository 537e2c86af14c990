#pragma once
// The steel mills' electronic certificates as imported, one row per volume, filtered by the
// user's criteria; read-only. It closes when another window of the application is activated.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmConsulta_Recebimento_Eletronico : public QDialog {
public:
    explicit TfrmConsulta_Recebimento_Eletronico(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCQ_Certificado_Receb_Eletr{QStringLiteral("cdsCQ_Certificado_Receb_Eletr")};
    vx::DataSource dsCQ_Certificado_Receb_Eletr{&cdsCQ_Certificado_Receb_Eletr};

    QLineEdit *edtCNPJ_Receptor = nullptr;
    QLineEdit *edtCNPJ_Transmissor = nullptr;
    QLineEdit *edtEncomenda = nullptr;
    QLineEdit *edtItem = nullptr;
    QLineEdit *edtNota_Fiscal = nullptr;
    QLineEdit *edtNumero_Volume = nullptr;
    QLineEdit *edtNumero_Certificado = nullptr;
    QLineEdit *edtLote = nullptr;
    vx::DBDateEdit *dtpData_Inicial = nullptr;
    vx::DBDateEdit *dtpData_Final = nullptr;
    QLineEdit *edtCodigo_Tipo_Produto = nullptr;
    QLineEdit *edtAplicacao = nullptr;
    QLineEdit *edtNumero_Corrida = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *DBGRecebimentos = nullptr;

    // The CNPJ of a criterion box as digits alone.
    static QString Digitos(const QLineEdit *Caixa);
    // The select of the criteria given (every column of the rows with an order).
    QString Sentenca_Filtro();

    void btnFiltrarClick();
    void edtLoteExit();
};
