#pragma once
// "Relatório Financeiro / Contábil": the titles of one side (payables or receivables) open at the
// end of a base date, with the later movements taken back, printed as an analytic list grouped
// and ordered as chosen (totals per grouping, company and report) or as a synthetic list of one
// line per third party. Filters: species, the current company or its group, accounts left out
// or the only ones, third parties (with their branches), titles with only interest or fines.

#include "client/finance/Relatorio_Financeiro_Contabil.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmFI_Relatorio_Financeiro_Contabil : public QDialog {
public:
    explicit TfrmFI_Relatorio_Financeiro_Contabil(QWidget *owner = nullptr);

    QString sSQL;
    QString Campo_para_Agrupamento, Descr_Tipo_Agrupamento, Campo_para_Ordenacao;

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet RxMDFI_Conta{QStringLiteral("RxMDFI_Conta")};
    vx::ClientDataSet RxMDPG_Terceiro_Selecionado{QStringLiteral("RxMDPG_Terceiro_Selecionado")};
    vx::DataSource dsFI_Conta, dsPG_Terceiro_Selecionado;

    vx::DBDateEdit *edtData_Base = nullptr;
    QComboBox *cbTitulos_em_Aberto = nullptr;
    QGroupBox *grboxContas_a_Receber = nullptr, *grboxContas_a_Pagar = nullptr, *gbAgrupamento = nullptr, *gbOrdenacao = nullptr;
    QCheckBox *cbDuplicatas_Contas_Receber = nullptr, *cbCheques_Contas_Receber = nullptr, *cbDUT_Contas_Receber = nullptr,
              *cbAviso_Debito_CR = nullptr, *cbAviso_Credito_CR = nullptr;
    QCheckBox *cbDuplicatas_Contas_Pagar = nullptr, *cbCheques_Contas_Pagar = nullptr, *cbAviso_Credito_CP = nullptr, *cbAviso_Debito_CP = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr, *cbNao_Listar_Titulos_com_apenas_juros_multas_pendente = nullptr;
    QRadioButton *rbAgrupar_Emissao = nullptr, *rbAgrupar_Terceiro = nullptr, *rbAgrupar_Vencimento = nullptr, *rbAgrupar_Contas = nullptr,
                 *rbAgrupar_Grupo_Contas = nullptr;
    QRadioButton *rbOrdenar_Vencimento = nullptr, *rbOrdenar_Emissao = nullptr, *rbOrdenar_Terceiro = nullptr;
    QCheckBox *cbOrdenar_por_Valor_Pendente = nullptr, *cbRelatorio_Sintetico = nullptr, *cbSelecionar_Contas_que_nao_serao_impressas = nullptr;
    QCheckBox *cbRetornar_Filiais_Terceiro = nullptr;
    QTabWidget *pcListas = nullptr;
    vx::DBGrid *dbgContas = nullptr, *dbgTerceiro = nullptr;
    QPushButton *btnProcura_Conta = nullptr, *btnApagar_Contas = nullptr, *btnProcura_Terceiro = nullptr, *btnApagar_Terceiro = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();
    void btnProcura_ContaClick();
    void cbTitulos_em_AbertoChange();
    void cbSelecionar_Contas_que_nao_serao_impressasClick();
    void cbRelatorio_SinteticoClick();
    void rbAgruparClick(QRadioButton *Agrupamento);

    bool Validar_Parametros();
    // The choices as the select builder takes them.
    Escolhas_Financeiro_Contabil Escolhas();

private:
    bool Receber() const;
    QString Titulo_do_Relatorio() const;
    void Imprimir_Sintetico();
    void Imprimir_Analitico();
};
