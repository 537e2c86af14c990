#pragma once
// Issue of quality certificates: the certificates of a lot or of an invoice are printed (in
// Portuguese or English) and, when the caller asks, saved as a PDF and e-mailed to the
// customer through the server. The invoice window loads an invoice's certificates with
// Carregar_Dados_Certificados; the certificate register prints one certificate without
// invoice.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QToolButton;
class TrptCQ_Certificado_Qualidade;

namespace vx {
class DBGrid;
}

class TfrmCQ_Emissao_Certificado : public QDialog {
public:
    explicit TfrmCQ_Emissao_Certificado(QWidget *owner = nullptr);
    ~TfrmCQ_Emissao_Certificado() override;

    // ---- Public fields ----
    bool Certificado_Avulso_Sem_Nota_Fiscal = false; // in: the certificate box's certificate, without invoice
    qint64 ID_Lote_Selecionado = 0;
    QString Serie_Lote_Selecionado;
    qint64 NF_Numero_Selecionado = 0;
    QString NF_Serie_Selecionado;
    QString Razao_Social_Selecionado;
    QString CNPJ_CPF_Selecionado;
    bool Existem_Certificados_para_a_NF_Emitida = false; // out
    bool Enviar_Email = false;                            // in: after the next print, mail its PDF
    QString Porta_Impressora;                             // the quality parameters' printer address

    vx::ClientDataSet cdsCQ_Certificado{QStringLiteral("cdsCQ_Certificado")};
    vx::ClientDataSet cdsCQ_Certificado_Nota_Fiscal{QStringLiteral("cdsCQ_Certificado_Nota_Fiscal")};
    vx::DataSource dsCQ_Certificado_Nota_Fiscal{&cdsCQ_Certificado_Nota_Fiscal};

    // ---- Components ----
    QGroupBox *grpboxProcurar_Lote = nullptr;
    QLineEdit *edtLote = nullptr;
    QToolButton *btnProcura_Lote = nullptr;
    QLineEdit *edtCertificado = nullptr;
    QGroupBox *grpboxProcurar_Nota_Fiscal = nullptr;
    QPushButton *btnProcura_Nota_Fiscal = nullptr;
    QLabel *lblCertificados_NF = nullptr;
    QGroupBox *grpboxNota_Fiscal = nullptr;
    QLineEdit *edtSerie = nullptr;
    QLineEdit *edtNumero = nullptr;
    QLineEdit *edtCliente = nullptr;
    QLineEdit *edtCNPJ_CPF = nullptr;
    QCheckBox *chkCertificado_em_Ingles = nullptr;
    QPushButton *btnImprimir_Certificado = nullptr;
    vx::DBGrid *DBGCertificados_NF = nullptr;

    // ---- Routines ----
    void Carregar_Dados_Certificados();
    void Limpar_Selecao();
    bool Verificar_Existencia_Lote(const QString &Serie, qint64 Lote);
    // The print data opened for the certificate box or the invoice, as the layout prints it.
    std::unique_ptr<TrptCQ_Certificado_Qualidade> Preparar_Impressao();
    // The name of the certificate PDF of an invoice: "Certif_NF_0000123_<trade name>.pdf".
    static QString Nome_Arquivo_PDF(qint64 Numero_NF, const QString &Nome_Fantasia);

    // ---- Handlers ----
    void edtLoteExit();
    void btnProcura_LoteClick();
    void btnProcura_Nota_FiscalClick();
    void btnImprimir_CertificadoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Enviar_Certificados_por_Email(TrptCQ_Certificado_Qualidade &Impressao, const QString &Endereco);
};
