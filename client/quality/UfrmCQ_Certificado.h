#pragma once
// The register of quality certificates of lots: a lot's chemical composition and mechanical
// properties, its heat, the product as printed and, when issued to a customer, the sales-order
// item and the invoice that delivered it. A certificate without sales order is the lot's
// standard certificate, which later certificates of the lot start from. Saved only within the
// limits of the quality that applies; released, deleted and printed from here.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QHash>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateTimeEdit;
class DBEdit;
} // namespace vx

class TfrmCQ_Certificado : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_Certificado(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Serie_Lote;                          // in: the lot whose certificates are shown
    qint64 ID_Lote = 0;                          // in: its number; 0 from the menu
    bool Inclusao_Solicitada = false;            // between "Incluir" and the end of that inclusion
    bool Habilitacao_Liberar_Certificado = false; // behaviour 10, read at creation
    bool Permis_Alteracao_Data_Certif = false;   // behaviour 33, read when shown

    vx::ClientDataSet cdsCQ_Certificado{QStringLiteral("cdsCQ_Certificado")};
    vx::ClientDataSet cdsCQ_Status_Certificado{QStringLiteral("cdsCQ_Status_Certificado")};

    // ---- Components ----
    vx::DBDateTimeEdit *dbedtData_Certificado = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QToolButton *btnProcura_Pedido_Venda = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QLabel *lblCertificado_Padrao = nullptr;
    QGroupBox *grpboxDados_Certificado = nullptr;
    QLineEdit *edtCodigo_Material_no_Cliente = nullptr;
    QLineEdit *edtPedido_Compra_Cliente = nullptr;
    QToolButton *btnProcura_Nota_Fiscal = nullptr;
    vx::DBEdit *dbedtNumero_Corrida_Certif = nullptr;
    QGroupBox *grpboxComposicao_Aluminio = nullptr;
    QGroupBox *grpboxComposicao_Carbono = nullptr;
    QGroupBox *grpboxPropriedades_Mecanicas = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Liberacao = nullptr;
    QPushButton *btnLiberar_Certificado = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnExcluirClick() override;
    void btnImprimirClick() override;
    void btnFiltrarClick() override;
    void btnLiberar_CertificadoClick();
    void edtLoteExit();
    void btnProcura_Pedido_VendaClick();
    void btnProcura_Nota_FiscalClick();
    void dbedtNumero_Corrida_CertifExit();

    // ---- Routines ----
    void Atualizar_Tela();
    void Exibir_Composicao_Quimica();
    void Habilitar_Campos_Edicao(bool Habilitar);
    int Retornar_Grupo_Produto_do_Lote();
    bool Copiar_Certificado_Padrao_do_Lote(const QString &Serie, qint64 Lote, bool Copiar);
    void Copiar_Certificado_Padrao_do_Lote_Origem();
    bool Existe_Certificado_Lote_Pedido_Item();
    bool Validar_Pedido_Venda_Item();
    bool Carregar_Dados_Pedido_Venda_Item(qint64 Pedido, qint64 Item);
    bool Existe_Propriedade_Unica_da_Corrida(const QString &Corrida);
    void Copiar_Propriedades_da_Corrida(const QString &Corrida);
    bool Permitir_Impressao_Certificado();
    // The select of the company's certificates of a lot (number 0 for none).
    QString Sentenca_Certificados_do_Lote(const QString &Serie, qint64 Lote) const;
    QString Sentenca_Nenhum_Certificado() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Inserindo() const;
    bool Pode_Ver_Cliente(qint64 ID_Terceiro);
    QString Mensagem_Limites_Qualidade();
    void Preencher_Dados_Pedido(const QString &Pedido_Compra, const QString &Material, const QString &Cliente);
    void Qualidade_Inicial_do_Lote_Pai(vx::ClientDataSet &ds);

    std::optional<bool> habilitacaoVerCliente_;
    std::optional<QString> observacaoAntesDoPedido_;  // the inclusion's remark before its first order pick
    QHash<QString, QString> qualidadeInicial_;        // per lot of the list: company|series|number
};
