#pragma once
// "Posição Financeira Contas à Receber": one customer's receivables position for the credit
// staff (since when he buys, last purchase, largest invoice and accumulation, titles to fall due,
// overdue and liquidated, open credit notices, the average delay of the last twelve months by
// fortnight), his credit limits and blocks and his open and awaiting-approval sales orders. The
// only thing written is the third party's collection settings, with behaviour 164.
//
// Public field (a property of the same name through the registry): ID_Terceiro_Selecionado.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QDomDocument>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class StringGrid;
} // namespace vx

// The two order figures: quantity (tonnes) and value.
struct Pedidos_do_Terceiro {
    vx::Decimal Quantidade, Valor;
};

class TfrmFI_Posicao_Financeira_Contas_a_Receber : public QDialog {
public:
    explicit TfrmFI_Posicao_Financeira_Contas_a_Receber(QWidget *owner = nullptr);

    int ID_Terceiro_Selecionado = 0;
    QString Grupo_de_Especies_de_Titulos_Contas_a_Receber;
    QDomDocument XML_Informacoes_Financeiras_Terceiro;

    vx::ClientDataSet cdsPG_Terceiro_Credito{QStringLiteral("cdsPG_Terceiro_Credito")};
    vx::DataSource ds_PG_TerceiroFinanceiro;

    QToolButton *btnAlterar = nullptr, *btnconfirmar = nullptr, *btnCancelar = nullptr, *btnSair = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr, *cbTodas_as_Empresas = nullptr, *cbRetornar_Filiais_Terceiro = nullptr;
    QCheckBox *cbTodas_as_Filiais_PVs_em_Aberto = nullptr, *cbTodas_as_Empresas_PVs_em_Aberto = nullptr;
    QPushButton *btnAtualizar_Dados_CR = nullptr, *btnAtrasos_Ultimos_12_Meses = nullptr;
    QPushButton *btnGrid_Titulos_a_Receber_a_Vencer = nullptr, *btnGrid_Titulos_a_Receber_em_Atraso = nullptr;
    QPushButton *btnGrid_Titulos_a_Receber_Liquidados = nullptr, *btnGrid_Avisos_de_Credito_em_Aberto = nullptr;
    QPushButton *btnVisualizar_Carteira = nullptr, *btnInformacoes_Financeiras_Fornecidas_a_Terceiros = nullptr;
    QLineEdit *edtData_Cliente_Desde = nullptr, *edtData_Ultima_Compra = nullptr, *edtValor_Ultima_Compra = nullptr;
    QLineEdit *edtData_Maior_Fatura = nullptr, *edtValor_Maior_Fatura = nullptr, *edtData_Maior_Acumulo = nullptr,
              *edtValor_Maior_Acumulo = nullptr;
    QLineEdit *edtQuantidade_Titulos_a_Vencer = nullptr, *edtValor_Titulos_a_Vencer = nullptr, *edtValor_Juros_a_Vencer = nullptr,
              *edtValor_Multa_a_Vencer = nullptr;
    QLineEdit *edtQuantidade_Titulos_em_Atraso = nullptr, *edtValor_Titulos_em_Atraso = nullptr, *edtValor_Juros_em_Atraso = nullptr,
              *edtValor_Multa_em_Atraso = nullptr;
    QLineEdit *edtQuantidade_Titulos_Liquidados = nullptr, *edtValor_Titulos_Liquidados = nullptr, *edtValor_Juros_Liquidados = nullptr,
              *edtValor_Multa_Liquidados = nullptr;
    QLineEdit *edtQtde_Avisos_de_Credito_em_Aberto = nullptr, *edtValor_Avisos_de_Credito_em_Aberto = nullptr;
    QLineEdit *edtLimite_de_Credito = nullptr, *edtLimite_Credito_Seguradora = nullptr, *edtLimite_Credito_Diretoria = nullptr;
    QLineEdit *edtBloqueado_Producao = nullptr, *edtBloqueado_Vendas = nullptr, *edtData_Ultima_Analise_Credito = nullptr,
              *edtObservacao_Analise_Credito = nullptr;
    QLineEdit *edtPVs_em_Aberto_Qtde = nullptr, *edtPVs_em_Aberto_Valor = nullptr, *edtPVs_Aguardando_Aprovacao_Qtde = nullptr,
              *edtPVs_Aguardando_Aprovacao_Valor = nullptr;
    vx::StringGrid *strGrid_Media_Atraso_12_Meses_Contas_a_Receber = nullptr;
    QGroupBox *pnPG_Terceiro_Financeiro = nullptr;
    QComboBox *cbTitulos_Permanecem_em_Carteira = nullptr;
    vx::DBCalcEdit *dbcalcPercentual_Juros_para_Atraso = nullptr;

    void FormShow();
    void Atualizar_Informacoes_Financeiras_do_Terceiro();
    void btnAtrasos_Ultimos_12_MesesClick();
    void Retornar_Limite_de_Credito_e_Bloqueios_do_Terceiro();
    void Retornar_Quantidade_e_Valor_de_PVs_em_Aberto();
    void Retornar_Quantidade_e_Valor_de_PVs_Aguardando_Aprovacao();
    void btnAlterarClick();
    void btnconfirmarClick();
    void btnCancelarClick();
    void btnSairClick();

    // The selects of the two order figures, one row each: the quantity and the value.
    static QString Sentenca_PVs_em_Aberto(const QString &Condicoes);
    static QString Sentenca_PVs_Aguardando_Aprovacao(const QString &Condicoes);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString Comando_Informacoes_Financeiras(bool Ultimos_12_Meses) const;
    // The scopes of the order figures, joined by "and".
    QString Condicoes_PVs() const;
    Pedidos_do_Terceiro Pedidos(const QString &Sentenca) const;
    enum class Posicao_Titulos { a_Vencer, em_Atraso, Liquidados, Avisos_de_Credito };
    void Abrir_Grid_de_Titulos(const QString &Especies, Posicao_Titulos Posicao);
    void Marcar_Par(QCheckBox *Clicado, QCheckBox *Outro);
    void Mostrar_Carteira();
    void Navegar(bool Editando);
    bool Editando_ = false;
};
