#pragma once
// The billing pivot of the data warehouse: one row per combination of up to three dimensions
// with the chosen measures summed, a final "Total" row, and a tree of check-box filters whose
// values re-query at each tick. The layout window fills the public fields and opens it.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
namespace vx {
class DBGrid;
}

class TfrmDW_Faturamento : public QDialog {
public:
    explicit TfrmDW_Faturamento(QWidget *owner = nullptr);

    QLabel *lblEmissao = nullptr;
    QTreeWidget *TreeFiltros = nullptr;
    vx::DBGrid *dbgDW_Dados = nullptr;
    vx::ClientDataSet cdsDW_Faturamento;
    vx::DataSource dsDW_Faturamento{nullptr};

    // The date condition (" where …"), the columns with their aliases (each ending in ", "),
    // the measures with theirs, the grouping, the measures' aliases and the number of columns.
    QString sSQL_Where;
    QString sSQL_Colunas;
    QString sSQL_Totais;
    QString sSQL_Group_by;
    QString Alias_Totais;
    int Qtde_Colunas = 0;

    // A filter root for a dimension item, its values checked.
    void Criar_Filtro(const QString &Descricao_Filtro);
    void Carregar_Valores_Filtro(QTreeWidgetItem *Raiz);
    QString Consultar_Faturamento() const;
    QString Retornar_Colunas_Select_Principal(const QString &Colunas_com_Alias) const;
    QString Retornar_Totais_Select_Principal(const QString &Totais_sem_Alias) const;
    static QString Retornar_Alias(const QString &Campo_com_Alias);
    // The condition of a " where …" text, without its "where".
    static QString Condicao(const QString &Where);
    // The date condition and, per filter with a checked value, its " and … in(…)".
    QString Montar_Where_Filtros() const;
    // Runs the select of the current condition.
    void Abrir_Consulta();

private:
    void TreeFiltrosClick();
    void cdsDW_FaturamentoAfterOpen();
};
