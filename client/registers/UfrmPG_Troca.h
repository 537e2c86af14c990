#pragma once
// "Controle de Trocas": the exchange operations with a third party. The invoices that went
// out and the receipts that came in on an exchange (its entries, read only) are listed with
// their totals and the balance between them; an open exchange with entries is finalised on
// the server with its closing e-mail, one without entries is cancelled with a typed reason.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

class QLabel;
class QPushButton;

namespace vx {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
} // namespace vx

class TfrmPG_Troca : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Troca(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Troca{QStringLiteral("cdsPG_Troca")};
    vx::ClientDataSet cdsControle_Trocas_NF_Faturamento{QStringLiteral("cdsControle_Trocas_NF_Faturamento")};
    vx::ClientDataSet cdsControle_Trocas_NF_Recebimento{QStringLiteral("cdsControle_Trocas_NF_Recebimento")};
    vx::ClientDataSet cdsPG_Troca_Tabela_Custo{QStringLiteral("cdsPG_Troca_Tabela_Custo")};
    vx::ClientDataSet cdsPG_Status_Troca{QStringLiteral("cdsPG_Status_Troca")};
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};
    vx::DataSource dsControle_Trocas_NF_Faturamento;
    vx::DataSource dsControle_Trocas_NF_Recebimento;

    vx::DBEdit *dbedtDescricao_Resu_Troca = nullptr;
    vx::DBDateEdit *dbdeData_Inicio_Troca = nullptr;
    vx::DBLookupComboBox *dblkpID_Troca_Tabela_Custo = nullptr;
    vx::DBDateEdit *dbdeData_Finalizacao_Troca = nullptr;
    vx::DBMemo *dbmObservacao_Finalizacao = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr;
    QPushButton *btnFinalizar_Troca = nullptr;
    QPushButton *btnCancelar_Troca = nullptr;
    QLabel *lblNome_Fantasia = nullptr;
    QLabel *lblResp_Inclusao = nullptr;
    QLabel *lblResp_Finalizacao = nullptr;
    QLabel *lblStatus_Troca = nullptr;
    QWidget *tbsHistorico_NF = nullptr;
    // Totals of the invoices out (Fat), of the receipts in (Receb) and the balances.
    QLabel *lblValor_Fat = nullptr, *lblQtde_Fat = nullptr, *lblPeso_Fat = nullptr;
    QLabel *lblValor_Receb = nullptr, *lblQtde_Receb = nullptr, *lblPeso_Receb = nullptr;
    QLabel *lblSaldo_Valor = nullptr, *lblSaldo_Qtde = nullptr, *lblSaldo_Peso = nullptr;

    // The third party's company name, for the closing e-mail.
    QString Razao_Social_Terceiro;

    void Habilitar_Edicao_Troca(bool Editando);
    void Carregar_Notas_Fiscais_Troca();
    void Calcular_Saldo_Troca();
    QString Montar_EMail_Finalizacao_Troca();
    bool Enviar_Finalizacao_Troca(const QString &Texto, const QString &Assunto, const QString &Para, const QString &Com_Copia,
                                  const QString &Copia_Oculta);

    void FormShow() override;
    void btnFiltrarClick() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnProcura_TerceiroClick();
    void btnFinalizar_TrocaClick();
    void btnCancelar_TrocaClick();

private:
    struct Totais {
        vx::Decimal valor, qtde, peso;
    };
    Totais Somar(vx::ClientDataSet &Lista) const;
    QString Bloco_EMail(const QString &Titulo, vx::ClientDataSet &Lista, const QString &Campo_Data);
    void Mostrar_Terceiro();
    bool primeiraAtivacao_ = true;
    Totais fat_, receb_;
    qint64 terceiroMostrado_ = -1;
};
