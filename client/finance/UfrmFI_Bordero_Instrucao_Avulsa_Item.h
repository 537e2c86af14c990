#pragma once
// "Item Bordero Remessa Avulsa": the titles a loose-instruction batch may take (open, already
// remitted in a remittance batch and sitting on the batch's bank account, with no interest or
// fine and a bank number, not yet in the batch), narrowed by the user's filters. Titles enter one
// at a time: the grid's pop-up assigns one of the bank's loose instructions to the current row.
// The batch window sets ID_Bordero_Instrucao_Avulsa, ID_Especie_Titulo, ID_Empresa and ID_Conta
// (fields, or properties of the same names read when the window is shown).

#include "client/finance/Campos_do_Filtro_de_Titulos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QAction;
class QMenu;
class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmFI_Bordero_Instrucao_Avulsa_Item : public QDialog, public TCampos_do_Filtro_de_Titulos {
public:
    explicit TfrmFI_Bordero_Instrucao_Avulsa_Item(QWidget *owner = nullptr);

    // ---- Public fields (in) ----
    qint64 ID_Bordero_Instrucao_Avulsa = 0;
    qint64 ID_Especie_Titulo = 0;
    qint64 ID_Empresa = 0;
    qint64 ID_Conta = 0;
    QString CNPJ_CPF_do_Terceiro_Selecionado; // the third party chosen as filter

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::DataSource dsFI_Titulo;

    // ---- Components ----
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *gridTitulos = nullptr;
    QMenu *pmTitulos = nullptr;
    QAction *Atribuir_Instrucao_Bancaria = nullptr; // "&Atribuir Instrução Bancária"

    void btnBuscar_TerceiroClick();
    void edtNumero_TituloExit();
    void btnFiltrarClick();
    void Atribuir_Instrucao_BancariaClick();
    // The group of ID_Conta in ID_Empresa; 0 without asking when either is not above 0.
    int Retornar_Grupo_da_Conta() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The select of the eligible titles under the filters typed; every typed value quoted.
    QString Sentenca_dos_Titulos(const Filtros_do_Bordero &filtros) const;
};
