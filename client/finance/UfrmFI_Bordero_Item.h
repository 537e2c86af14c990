#pragma once
// "Filtro de Títulos": the titles a remittance batch may take, narrowed by the user's filters;
// the rows chosen pass the batch's checks once more and the accepted ones are sent in one
// "inserir_fi_bordero_item". The batch window opens it by name, setting ID_Bordero,
// ID_Especie_Titulo, ID_Empresa_Bordero, ID_Conta_Bordero and ID_Especie_Banco_Layout as
// properties; they are read when the window is shown.

#include "client/finance/Campos_do_Filtro_de_Titulos.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Bordero_Item : public QDialog, public TCampos_do_Filtro_de_Titulos {
public:
    explicit TfrmFI_Bordero_Item(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::DataSource dsFI_Titulo;

    QLineEdit *edtParcela = nullptr;
    QCheckBox *cbSem_Titulos_em_Carteira = nullptr;
    QPushButton *btnFiltrar = nullptr, *btnItens_Selecionados = nullptr, *btnTodos_Itens = nullptr, *btnTotalizar_Titulos_Selecionados = nullptr;
    vx::DBGrid *gridTitulos = nullptr;
    QLabel *lblTitulos_Selecionados = nullptr, *lblTotal_Selecionados = nullptr;

    Bordero_do_Filtro Bordero;
    QString CNPJ_CPF_do_Terceiro_Selecionado;
    int Total_de_Titulos_Selecionados = 0;
    vx::Decimal Somatoria_Titulos_Selecionados;
    QString Mensagem_Rejeicao;

    void btnBuscar_TerceiroClick();
    void edtNumero_TituloExit();
    void edtParcelaExit();
    void edtData_Inicial_VctoExit();
    void btnFiltrarClick();
    void btnItens_SelecionadosClick();
    void btnTodos_ItensClick();
    void Totalizar_Titulos_Selecionados();
    void Incluir_Titulos_Selecionados();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Fechar_Lista();
};
