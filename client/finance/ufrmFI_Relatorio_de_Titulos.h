#pragma once
// "Relatório de Títulos": the selection window of the titles report, payables
// (Tipo_de_Relatorio 1) or receivables (2). The user ticks kinds, situation, ranges, lists of
// third parties, billing third parties, account groups and accounts, a grouping and an
// ordering; the select (Sentenca_Relatorio_de_Titulos) is opened on the finance module and
// printed by TrptFI_Relatorio_de_Titulos. In payables mode "Solicitações de Verba" lists the
// payable titles with the funding requests foreseen in the same period instead.

#include "client/finance/Selecao_de_Titulos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmFI_Relatorio_de_Titulos : public QDialog {
public:
    explicit TfrmFI_Relatorio_de_Titulos(QWidget *owner = nullptr);

    int Tipo_de_Relatorio = 0; // 1 payables, 2 receivables

    QString sSQL;
    QString Descr_Tipo_Agrupamento;

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet RxMDPG_Terceiro_Selecionado{QStringLiteral("RxMDPG_Terceiro_Selecionado")};
    vx::ClientDataSet RxMDPG_Terceiro_Cobranca_Selecionado{QStringLiteral("RxMDPG_Terceiro_Cobranca_Selecionado")};
    vx::ClientDataSet RxMDFI_Conta_Grupo{QStringLiteral("RxMDFI_Conta_Grupo")};
    vx::ClientDataSet RxMDFI_Conta{QStringLiteral("RxMDFI_Conta")};
    vx::DataSource dsPG_Terceiro_Selecionado, dsPG_Terceiro_Cobranca_Selecionado, dsFI_Conta_Grupo, dsFI_Conta;

    QGroupBox *grboxContas_a_Pagar = nullptr, *grboxContas_a_Receber = nullptr, *grboxVencimento = nullptr;
    QCheckBox *cbDuplicatas_Contas_Pagar = nullptr, *cbCheques_Contas_Pagar = nullptr, *cbSolicitacao_Verba_Contas_a_Pagar = nullptr,
              *cbAviso_Credito_CP = nullptr, *cbAviso_Debito_CP = nullptr;
    QCheckBox *cbDuplicatas_Contas_Receber = nullptr, *cbCheques_Contas_Receber = nullptr, *cbDUT_Contas_Receber = nullptr,
              *cbAviso_Debito_CR = nullptr, *cbAviso_Credito_CR = nullptr;
    QCheckBox *cbTitulo_Aberto = nullptr, *cbTitulo_Baixado = nullptr, *cbTodas_as_Filiais = nullptr, *cbDetalhar_Operacoes_Baixa = nullptr;
    vx::DBDateEdit *edtEmissao_Inicial = nullptr, *edtEmissao_Final = nullptr, *edtVencimento_Inicial = nullptr,
                   *edtVencimento_Final = nullptr, *edtPagamento_Inicial = nullptr, *edtPagamento_Final = nullptr;
    QRadioButton *rbAgrupar_Emissao = nullptr, *rbAgrupar_Vencimento = nullptr, *rbAgrupar_Terceiro = nullptr, *rbAgrupar_Contas = nullptr,
                 *rbAgrupar_Grupo_Contas = nullptr;
    QRadioButton *rbOrdenar_Emissao = nullptr, *rbOrdenar_Vencimento = nullptr, *rbOrdenar_Terceiro = nullptr;
    QCheckBox *cbMostrar_Operacoes_Troca = nullptr, *cbSomente_Operacoes_Troca = nullptr;
    QCheckBox *cbNao_Listar_Titulos_com_apenas_juros_multas_pendente = nullptr, *cbListar_Titulos_com_apenas_juros_multas_pendente = nullptr;
    QCheckBox *cbTitulos_Devem_Permanecer_em_Carteira = nullptr, *cbNao_Listar_Titulos_Devem_Permanecer_em_Carteira = nullptr;
    QCheckBox *cbListar_Acompanhamento_de_Cobranca = nullptr;
    QTabWidget *pcFiltros = nullptr;
    QWidget *tsTerceiro_Cobranca = nullptr;
    vx::DBGrid *dbgTerceiro = nullptr, *dbgTerceiro_Cobranca = nullptr, *dbgGrupo_de_Contas = nullptr, *dbgContas = nullptr;
    QCheckBox *cbRetornar_Filiais_Terceiro = nullptr, *cbRetornar_Filiais_Terceiro_Cobranca = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr, *btnProcura_Terceiro_de_Cobranca = nullptr, *btnProcura_Grupo_de_Contas = nullptr,
                *btnProcura_Conta = nullptr;
    QPushButton *btnApagar_Terceiro = nullptr, *btnApagar_Terceiro_Cobranca = nullptr, *btnApagar_Grupo_de_Contas = nullptr,
                *btnApagar_Contas = nullptr;
    QPushButton *btnImprimir = nullptr, *btnGerar_Nota_de_Debito = nullptr;

    void FormShow();
    void btnImprimirClick();
    void btnGerar_Nota_de_DebitoClick();
    void btnProcura_TerceiroClick();
    void btnProcura_Terceiro_de_CobrancaClick();
    void btnProcura_Grupo_de_ContasClick();
    void btnProcura_ContaClick();
    void rbAgruparClick(QRadioButton *Agrupamento);
    void cbSomente_Operacoes_TrocaClick();
    void cbSolicitacao_Verba_Contas_a_PagarClick();
    void cbTitulo_BaixadoClick();
    void cbApenas_JurosClick(QCheckBox *Marcada, QCheckBox *Outra);
    void cbCarteiraClick(QCheckBox *Marcada, QCheckBox *Outra);

    bool Validar_Parametros(bool Nota_de_Debito);
    // The choices as the select builder takes them.
    Escolhas_de_Titulos Escolhas();
    void Gerar_Relatorio_Titulos(bool Apenas_Montar_SQL);
    void Gerar_Relatorio_Contas_Pagar_e_Solicitacoes_Verba();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Procurar_Terceiro_para(vx::ClientDataSet &Lista);
    // Opens sSQL; false, with the message, when it brought no rows.
    bool Abrir_Titulos();
    bool Tudo_Vazio() const;
};
