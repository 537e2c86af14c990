#pragma once
// "Ordem de Produção / Beneficiamento": a production order takes one lot position (company,
// series, number, warehouse, third party) and a quantity of it; its processes are listed under
// it and kept in the process window. The default list holds the open (status 1) orders of the
// current user and company. Including, altering and deleting need behaviour 170; an order is
// altered only while it has no process, finalised and deleted only while open (the server
// decides both), printed once finalised (status 2), and shows its cancellation data in status 4.
//
// Opened from the main menu, and by the stock movement window on one order: the opener sets
// ID_OP_a_Retornar (also as a Qt property of that name), and the list then holds only that
// order until the user filters.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QLineEdit;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmPR_Ordem_Producao : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Producao(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_OP_a_Retornar = 0;                // > 0: the window shows only that order
    bool Botao_Incluir_Pressionado = false; // an insertion is in progress

    vx::ClientDataSet cdsPR_Ordem_Producao{QStringLiteral("cdsPR_Ordem_Producao")};
    vx::ClientDataSet cdsPR_Status_Ordem_Producao{QStringLiteral("cdsPR_Status_Ordem_Producao")};
    vx::ClientDataSet cdsPR_Ordem_Producao_Processo{QStringLiteral("cdsPR_Ordem_Producao_Processo")};
    vx::DataSource dsPR_Ordem_Producao_Processo;

    // ---- Controls ----
    QToolButton *btnFinalizar = nullptr, *btnDados_Cancelamento = nullptr, *btnProcura_Lote = nullptr;
    vx::DBEdit *dbedtID_Ordem_Producao = nullptr;
    vx::DBCalcEdit *RxDBC_Qtde_Disponivel = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Ordem_Producao = nullptr;
    QLineEdit *edtLote = nullptr, *edtDescr_Lote = nullptr, *edtResponsavel = nullptr, *edtTerceiro_Inicial = nullptr,
              *edtAlmox_Inicial = nullptr;
    vx::DBGrid *DBGrid_Processos = nullptr;

    // ---- Operations ----
    // The default select: the open orders of the current user and company, without order clause.
    static QString Montar_Sentenca_SQL_Padrao();
    // Opens the order list with Sentenca plus the order clause.
    void Abrir_Ordens(const QString &Sentenca);

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;
    void btnProcura_LoteClick();
    void btnFinalizarClick();
    void btnDados_CancelamentoClick();
    void DBGrid_ProcessosDblClick();
    // The process grid, the header texts and the buttons of the current order.
    void cdsPR_Ordem_ProducaoAfterScroll();

private:
    void cdsPR_Ordem_ProducaoAfterInsert();
    void Carregar_Processos();
    void Carregar_Cabecalho();
    // The first failing saving rule shows its message and answers false.
    bool Verificar_Quantidade_Disponivel();
    bool Verificar_Lote_Exige_Ordem_Corte_Terceiros();
    void Habilitar_Apos_Edicao();
    vx::Field *Campo(const char *nome) const;
    int Ordem_Atual() const;
    int Status_Atual() const;
};
