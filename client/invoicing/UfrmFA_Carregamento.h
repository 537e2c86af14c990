#pragma once
// TfrmFA_Carregamento ("Carregamento"): the truck loadings of the company. A loading gathers the
// expedition orders that go onto one truck, with its carrier, truck type and gate entry, the
// distribution type and the freight basis (the server computes the freight), and moves from new
// (1) to finalised (2), concluded (3), invoiced (4) or cancelled (5). The list shows the user's
// new loadings and, to holders of behaviour 40, every finalised one.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QSet>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Carregamento : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Carregamento(QWidget *owner = nullptr);

    // The reason typed for a cancellation.
    QString Motivo_Cancelamento;

    vx::ClientDataSet cdsFA_Carregamento{QStringLiteral("cdsFA_Carregamento")};
    vx::ClientDataSet cdsFA_Carregamento_Item{QStringLiteral("cdsFA_Carregamento_Item")};
    vx::DataSource dsFA_Carregamento_Item;
    vx::ClientDataSet cdsPG_Tipo_Caminhao{QStringLiteral("cdsPG_Tipo_Caminhao")};
    vx::ClientDataSet cdsPG_Tipo_Distribuicao{QStringLiteral("cdsPG_Tipo_Distribuicao")};
    // The finalisation's by-product check reads the items through it.
    vx::ClientDataSet cdsAuxiliar{QStringLiteral("cdsAuxiliar")};

    // ---- Controls ----
    QLineEdit *edtPlaca = nullptr, *edtNome_Motorista = nullptr, *edtID_Status_Carregamento = nullptr, *edtTransportadora = nullptr,
              *edtResp_Inclusao = nullptr, *edtResp_Conclusao = nullptr, *edtPeso_Liquido = nullptr, *edtPeso_Bruto = nullptr,
              *edtTipo_Cobranca_Transporte = nullptr, *edtResp_Autoriz_Fat_Antecipado = nullptr;
    QLabel *imgFat_Antecipado = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Caminhao = nullptr, *dblkpTipo_Distribuicao = nullptr;
    vx::DBComboBox *dbcbCalculo_por_Capac_Tot_de_Carga = nullptr;
    vx::DBGrid *grdFA_Carregamento_Item = nullptr;
    QPushButton *btnProcura_PT_Entrada_Saida = nullptr, *btnProcura_Transportadora = nullptr, *btnFinalizar = nullptr,
                *btnConclusao = nullptr, *btnCancelar_Carregamento = nullptr, *btnDados_Cancelamento = nullptr,
                *btn_Grupo_Faturamento_Antecipado = nullptr;
    QToolButton *btnPR_Expedicao = nullptr, *btnInclusao_por_Bloco = nullptr, *btnCarregamentos_Pendentes = nullptr,
                *btnLucratividade = nullptr, *btnNotas_Fiscais = nullptr;

    // ---- Handlers ----
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;
    void btnProcura_PT_Entrada_SaidaClick();
    void btnProcura_TransportadoraClick();
    void grdFA_Carregamento_ItemDblClick();
    void btnPR_ExpedicaoClick();
    void btnInclusao_por_BlocoClick();
    void btnCancelar_CarregamentoClick();
    void btnDados_CancelamentoClick();
    void btnCarregamentos_PendentesClick();
    void btnLucratividadeClick();
    void btnNotas_FiscaisClick();
    void btnFinalizarClick();
    void btnConclusaoClick();
    void btn_Grupo_Faturamento_AntecipadoClick();

    // ---- Operations ----
    // The row-change routine: texts, items and the buttons the status allows.
    void Atualizar_Carregamento_Atual();
    void Carregar_Dados_Carregamento();
    void Abrir_Itens_do_Carregamento();
    // 1 while inserting or with an empty list, else the status stored on the server now.
    int Retornar_Status_Carregamento();
    bool Verificar_Liberacao_Conclusao();
    // The list opened again on the loading (the last row after an insert); every loading touched
    // here stays listed until the window is filtered again.
    void Reabrir_Carregamentos(bool Novo_Registro);
    void Atualizar_Custo_Frete();
    QString Montar_SQL_Pendentes() const;
    // 2 without a carrier, else the carrier's charge type (0 when it has none).
    int Retornar_Tipo_Cobranca_Transportadora();
    // False, with the pending deliveries shown, when orders linked to the loaded ones still have
    // deliveries due that no loading carries.
    bool Verificar_Pedidos_Vinculados_Pendentes();
    // False, with the message shown, when a by-product item asks more than its stock holds.
    bool Verificar_Saldo_SubProdutos();

private:
    qint64 Inteiro(const char *Campo) const;
    QString Texto(const char *Campo) const;
    bool Possui_Itens() const;
    bool Inserindo() const;
    void Habilitar_Escolhas(bool Habilitar);
    bool Status_Permite_Alteracao();
    void Escrever(const char *Campo, const vx::Value &Valor);
    bool Atualizando_ = false;
    QSet<qint64> Carregamentos_Tocados_;
};
