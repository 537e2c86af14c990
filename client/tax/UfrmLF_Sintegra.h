#pragma once
// "Geração Arquivo Sintegra": the Sintegra file of the current company for a period. The run
// reads the merchandise book with the company and third party, the items of each row's
// document and, when asked, the data warehouse's stock; each record type goes to a temporary
// file of its own in the system folder, and the temporary files are joined in the layout's
// order into the chosen file. Any error stops the run, removes the temporary files and
// leaves an earlier file as it was. The records are Registros_Sintegra's (docs/tax.md).

#include "client/tax/Registros_Sintegra.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
class DirectoryEdit;
} // namespace vx

class TfrmLF_Sintegra : public QDialog {
public:
    explicit TfrmLF_Sintegra(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QCheckBox *cbLivro_Fiscal_Meios_Magneticos = nullptr;
    QGroupBox *gbPrimeira_Apresentacao = nullptr;
    QRadioButton *rbPrimeira_Apresentacao_Sim = nullptr;
    QRadioButton *rbPrimeira_Apresentacao_Nao = nullptr;
    QCheckBox *cbOperacoes_InterEstaduais = nullptr;
    QGroupBox *gbInterEstaduais = nullptr;
    vx::DBLookupComboBox *RxLEdtPG_Estado = nullptr;
    QCheckBox *cbProcessar_Registro_de_Inventario = nullptr;
    vx::DBDateEdit *edtData_Inventario = nullptr;
    QComboBox *cboxFinalidade_do_Arquivo = nullptr;
    QLineEdit *edtResponsavel = nullptr;
    QLineEdit *edtTelefone_Contato = nullptr;
    QLineEdit *edtMarca_Modelo_Equipamento = nullptr;
    QMap<QString, QLabel *> lblTotal_Tipo; // by record type ("10")
    QLabel *lblTotal_Geral = nullptr;
    QLabel *lblProcessamento = nullptr;
    QProgressBar *pbProcessamento_Sintegra = nullptr;
    QPushButton *btnProcessar_Sintegra = nullptr;

    vx::ClientDataSet cdsLF_Mercadoria{QStringLiteral("cdsLF_Mercadoria")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsInventario{QStringLiteral("cdsInventario")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    QString Caminho_do_Arquivo;
    // Empty, or the condition on the book row's state.
    QString Operacoes_Interestaduais;
    QDate Data_Inventario;

    void btnProcessar_SintegraClick();

    // The run's selections (the extended mode adds the duplicated documents' second numbers).
    static QString Sentenca_Livro_Fiscal(int Empresa, const QDate &Inicio, const QDate &Fim, const QString &Interestaduais,
                                         bool Modo_Estendido);
    static QString Sentenca_Itens_Documento(const Linha_Livro_Sintegra &Linha, int Empresa);
    static QString Sentenca_Inventario(int Empresa, const QDate &Data);
    // The first day of the month before the inventory date's month.
    static QDate Data_Estoque_Inventario(const QDate &Data);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cbLivro_Fiscal_Meios_MagneticosClick();
    void cbOperacoes_InterEstaduaisClick();
    void cbProcessar_Registro_de_InventarioClick();
    void RxLEdtPG_EstadoExit();
    bool Verificar_Parametros();
    void Gerar_Arquivo(bool Modo_Estendido);
    void Atualizar_Totalizadores(const Registros_Sintegra &Registros);
    void Selecionar_Inventario();

    bool Mostrado_ = false;
};
