#pragma once
// "Relatório de Títulos à Recber (Comissões)": the receivable titles by the sales representative
// of the invoice they came from, the basis of the commissions. The user ticks species and
// situation, the company scope, the ranges and the exchange options and lists representatives;
// "Resumido" sums the amounts per representative, third party and species (every title without
// representatives listed, those without one under an empty name), "Detalhado" (which needs
// representatives) lists each title under its third party with the product families of its
// invoice. The stored amounts of the titles are printed; nothing is computed.

#include "client/finance/Relatorio_de_Comissoes.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmFI_Relatorio_de_Titulos_Comissoes : public QDialog {
public:
    explicit TfrmFI_Relatorio_de_Titulos_Comissoes(QWidget *owner = nullptr);

    QString sSQL;

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet RxMDPG_Representante_Selecionado{QStringLiteral("RxMDPG_Representante_Selecionado")};
    vx::DataSource dsPG_Representante_Selecionado;

    QGroupBox *grboxContas_a_Receber = nullptr;
    QCheckBox *cbDuplicatas_Contas_Receber = nullptr, *cbCheques_Contas_Receber = nullptr, *cbDUT_Contas_Receber = nullptr,
              *cbAviso_Debito_CR = nullptr, *cbAviso_Credito_CR = nullptr;
    QCheckBox *cbTitulo_Aberto = nullptr, *cbTitulo_Baixado = nullptr, *cbTodas_as_Filiais = nullptr;
    vx::DBDateEdit *edtEmissao_Inicial = nullptr, *edtEmissao_Final = nullptr, *edtVencimento_Inicial = nullptr,
                   *edtVencimento_Final = nullptr, *edtPagamento_Inicial = nullptr, *edtPagamento_Final = nullptr;
    // rgModelo: item 0 "Resumido", item 1 "Detalhado".
    QButtonGroup *rgModelo = nullptr;
    QRadioButton *rbResumido = nullptr, *rbDetalhado = nullptr;
    QCheckBox *cbMostrar_Operacoes_Troca = nullptr, *cbSomente_Operacoes_Troca = nullptr;
    QTabWidget *pcFiltros = nullptr;
    vx::DBGrid *dbgRepresentante = nullptr;
    QPushButton *btnProcura_Representante = nullptr, *btnApagar_Representante = nullptr, *btnImprimir = nullptr;

    void btnImprimirClick();
    void btnProcura_RepresentanteClick();
    void cbSomente_Operacoes_TrocaClick();

    bool Validar_Parametros();
    // The choices as the select builders take them.
    Escolhas_de_Comissoes Escolhas();
    void Gerar_Relatorio_Comissoes();

private:
    bool Detalhado() const;
};
