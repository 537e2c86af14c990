#pragma once
// TfrmPT_Entrada_Saida ("Cadastro de Entrada e Saída"): the gatehouse's register of trucks that
// come in to unload or to load: the truck by its plate, the driver, the times, the invoices it
// brings or takes, its weighings compared with those invoices, the approval of a divergence, the
// freight of the trip and the exit. In manual weighing mode the gatekeeper types the weights one
// edit at a time and the window sets the status; in electronic mode the scale writes them on the
// server and the window hands out the weighing card.

#include "client/gate/Regras_Pesagem.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QHash>

#include <functional>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmPT_Entrada_Saida : public TfrmPadraoCadastro {
public:
    explicit TfrmPT_Entrada_Saida(QWidget *owner = nullptr);

    // ---- Public fields ----
    // Above 0: the window lists only that entry (the divergence query sets it, also as the
    // property of the same name).
    int ID_PT_Entrada_Saida = 0;
    // Behaviour 84, asked silently at creation.
    bool Usuario_Atual_Pode_Aprovar_Processo = false;
    // The last difference between the weighed net load and the documents, tonnes.
    vx::Decimal Diferenca_entre_Peso_NFs_e_Pesagem_Fisica;
    int RecordCount_Itens_Entrada = 0;
    int RecordCount_Itens_Saida = 0;

    vx::ClientDataSet cdsPT_Entrada_Saida{QStringLiteral("cdsPT_Entrada_Saida")};
    vx::ClientDataSet cdsPT_Entrada_Saida_Item_Entrada{QStringLiteral("cdsPT_Entrada_Saida_Item_Entrada")};
    vx::ClientDataSet cdsPT_Entrada_Saida_Item_Saida{QStringLiteral("cdsPT_Entrada_Saida_Item_Saida")};
    vx::DataSource dsPT_Entrada_Saida_Item_Entrada, dsPT_Entrada_Saida_Item_Saida;
    vx::ClientDataSet cdsPG_Responsavel_Frete{QStringLiteral("cdsPG_Responsavel_Frete")};
    vx::ClientDataSet cdsPG_Tipo_Cobranca_Transporte{QStringLiteral("cdsPG_Tipo_Cobranca_Transporte")};

    // ---- Controls ----
    QLineEdit *edtPlaca = nullptr, *edtDescricao_Geral = nullptr, *edtTransportadora = nullptr, *edtTipo_Caminhao = nullptr,
              *edtStatus = nullptr, *edtResponsavel = nullptr, *RxDBLkpPG_Tipo_Cobranca_Transporte = nullptr;
    vx::DBComboBox *dblkpTipo_Processo = nullptr;
    vx::DBComboBox *dbcbPossui_Ordem_Coleta = nullptr;
    vx::DBLookupComboBox *dblkpID_Responsavel_Frete = nullptr;
    QLabel *lbResponsavel_Frete = nullptr;
    vx::DBDateEdit *edtData_Saida = nullptr;
    QGroupBox *gbProcesso_Entrada = nullptr, *gbProcesso_Saida = nullptr, *gbProcesso_Verificacao = nullptr;
    QHash<QString, vx::DBCalcEdit *> Edits_Pesagem; // by field name
    QLabel *lbDiferenca_Entrada = nullptr, *lbDiferenca_Saida = nullptr, *lbQtde_Total_Entrada = nullptr, *lbQtde_Total_Saida = nullptr;
    QLabel *pDiferenca_Peso_NFs_Pesagem_Fisica = nullptr;
    vx::DBGrid *grdPT_Entrada_Saida_Item_Entrada = nullptr, *grdPT_Entrada_Saida_Item_Saida = nullptr;
    QPushButton *btnFinalizar = nullptr, *btnSaida = nullptr, *btnAprovacao = nullptr, *btnVisualiza_NF_Entrada = nullptr,
                *btnMovimento = nullptr;
    QToolButton *btnEfetuar_Saida_sem_Pesagem = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnFiltrarClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void edtPlacaExit(bool Pelo_Confirmar = false);
    void btnFinalizarClick();
    void btnSaidaClick();
    void btnEfetuar_Saida_sem_PesagemClick();
    void btnAprovacaoClick();
    void grdPT_Entrada_Saida_Item_EntradaDblClick();
    void grdPT_Entrada_Saida_Item_SaidaDblClick();
    void btnVisualiza_NF_EntradaClick();
    void btnMovimentoClick();
    void dblkpTipo_ProcessoChange();
    void dblkpID_Responsavel_FreteChange();
    void cdsPT_Entrada_SaidaAfterScroll();

    // ---- Operations ----
    // "S" (any answer but 0 rows of the company's parameters) means electronic weighing.
    bool Verificar_Pesagem_Eletronica() const;
    void Montar_Sentenca_SQL_Padrao();
    void Habilitar_Proxima_Pesagem();
    void Definir_Status_Pela_Pesagem();
    void Calcular_Totais_e_Diferencas();
    void Exibir_Diferenca_Peso_NFs_Pesagem_Fisica();
    int Retornar_Qtde_Processos_de_Pesagem() const;
    // The freight figures recomputed by the server, then the list read again on the entry.
    void Atualizar_Custo_Frete();
    // The weighing edit the last Habilitar_Proxima_Pesagem enabled (its field), empty for none.
    QString Pesagem_Habilitada;

private:
    vx::Field *Campo(const char *Nome) const;
    int Inteiro(const char *Nome) const;
    vx::Decimal Decimal(const char *Nome) const;
    bool Tem_Entrada() const;
    int Status() const;
    QString Processo() const;
    int Tipo_Cobranca_Transporte() const;
    TPesagens_PT_Entrada_Saida Pesagens() const;
    void Abrir_Itens();
    void Desabilitar_Pesagens();
    void Reler_Entrada(bool Novo_Registro = false);
    // Sends a gatehouse command on the current entry, shows the server's refusal, and reads
    // the entry again whatever the outcome.
    void Executar_Comando_Portaria(const QString &Comando, const QString &Responsavel);
    // Edits the row, lets Alterar change it and confirms through the base window.
    bool Gravar_na_Entrada(const std::function<void()> &Alterar);
};
