#pragma once
// "KAN-BAN Material Acabado": for one programme customer, each technical sheet's consumption,
// the ready and closing material it has, the days these cover and the red/yellow/green signal,
// beside what is in production, programmed and the raw material at hand. The customer is
// chosen at showing and again on "Filtrar"; "Filtrar por Família" narrows to a product group.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
class Field;
} // namespace vx

// The signal of a sheet: days covered not above 1 red, below the kanban days yellow, else
// green. No days figure (nothing measurable consumed) is green.
QString Sinal_KanBan(const std::optional<vx::Decimal> &Dias_Cobertos, qint64 KanBan_Qtde_Dias);
// The calculated columns of a kanban row (window and print): Qtde_Total_Programada,
// KanBan_Dias (null when the daily consumption is 0) and KanBan.
void Calcular_Colunas_KanBan(vx::ClientDataSet &Dados);
// Declares the calculated columns above on a dataset about to open.
void Declarar_Colunas_KanBan(vx::ClientDataSet &Dados);

class TfrmPR_KANBAN_Material_Acabado : public QDialog {
public:
    explicit TfrmPR_KANBAN_Material_Acabado(QWidget *owner = nullptr);

    int ID_Terceiro = 0;    // the chosen customer, 0 while none
    QString Coluna_Anterior; // the column of the last title click, empty after every reload
    bool Ordem_Descendente = false;
    QString Sentenca_SQL_Padrao; // the select without its order clause
    QString Order_By_Padrao;

    vx::ClientDataSet cdsVD_Ficha_Tec_Cliente_Produto{QStringLiteral("cdsVD_Ficha_Tec_Cliente_Produto")};
    vx::DataSource dsVD_Ficha_Tec_Cliente_Produto;
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};

    QToolButton *btnFiltrar = nullptr, *btnImprimir = nullptr;
    QLabel *lblTerceiro = nullptr, *lblCampo_Ordenado = nullptr;
    QLineEdit *edtBusca = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    vx::DBGrid *grdKanBan = nullptr;
    QLabel *lblTotal_Mes = nullptr, *lblTotal_Dia = nullptr, *lblTotal_Maxima = nullptr, *lblTotal_Pronta = nullptr,
           *lblTotal_Fechamento = nullptr, *lblTotal_Programado = nullptr, *lblTotal_MP_Disponivel = nullptr;

    // The select of the customer's sheets, without the order clause.
    static QString Montar_Sentenca(int Empresa, int Terceiro);

    void Chamar_Tela_de_Procura_do_Terceiro();
    void dblkpGrupo_ProdutoChange();
    void grdKanBanTitleClick(vx::Field *Campo);
    void edtBuscaChange();
    void btnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carregar_Lista();
    void Mostrar_Totais();
    void Ordenar(const QString &Campo, bool Descendente);

    bool Mostrada_ = false;
};
