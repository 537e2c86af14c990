/*
 * Builds the rows of filter fields for picking titles, gathers what was typed into a
 * Filtros_do_Bordero and opens the title list with a select it is given. The three row methods
 * create the controls and store them in the members. Filtros_Digitados reads those members without
 * null checks, so all three rows must have been built before it is called. Abrir_Titulos is static
 * and touches none of the controls.
 */
#include "client/finance/Campos_do_Filtro_de_Titulos.h"

#include "client/finance/Listas_de_Consulta.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QToolButton>

vx::FormBuilder TCampos_do_Filtro_de_Titulos::Linha_Terceiro_e_Numero(vx::FormBuilder &Form, std::function<void()> Buscar_Terceiro)
{
    auto linha = Form.row();
    edtTerceiro = linha.field<QLineEdit>(QStringLiteral("Terceiro"), QStringLiteral("edtTerceiro"));
    // The text here is for display: the filter takes the third party's CNPJ/CPF from the argument
    // of Filtros_Digitados, so typing into this field would change nothing.
    edtTerceiro->setReadOnly(true);
    btnBuscar_Terceiro = linha.searchButton(QStringLiteral("btnBuscar_Terceiro"), QStringLiteral("Terceiro"), std::move(Buscar_Terceiro));
    edtNumero_Titulo = linha.field<QLineEdit>(QStringLiteral("Nº Título"), QStringLiteral("edtNumero_Titulo"));
    edtNumero_Titulo->setMaxLength(8);
    return linha;
}

void TCampos_do_Filtro_de_Titulos::Linha_Vencimento_e_Emissao(vx::FormBuilder &Form)
{
    auto linha = Form.row();
    auto vencimento = linha.group(QStringLiteral("gbVencimento"), QStringLiteral("Vencimento")).row();
    edtData_Inicial_Vcto = vencimento.field(QString(), QStringLiteral("edtData_Inicial_Vcto"), new vx::DBDateEdit);
    edtData_Final_Vcto = vencimento.field(QStringLiteral("até"), QStringLiteral("edtData_Final_Vcto"), new vx::DBDateEdit);
    auto emissao = linha.group(QStringLiteral("gbEmissao"), QStringLiteral("Emissão")).row();
    edtData_Inicial_Emissao = emissao.field(QString(), QStringLiteral("edtData_Inicial_Emissao"), new vx::DBDateEdit);
    edtData_Final_Emissao = emissao.field(QStringLiteral("até"), QStringLiteral("edtData_Final_Emissao"), new vx::DBDateEdit);
    linha.stretch();
}

vx::FormBuilder TCampos_do_Filtro_de_Titulos::Linha_Pais_Estado_Municipio(vx::FormBuilder &Form)
{
    auto linha = Form.row();
    dblkpPG_Pais = Lista_de_Codigos(linha, QStringLiteral("País"), QStringLiteral("dblkpPG_Pais"), cdsPG_Pais, QStringLiteral("ID_Pais"),
                                    QStringLiteral("Nome_Pais"));
    dblkpPG_Estado = Lista_de_Codigos(linha, QStringLiteral("Estado"), QStringLiteral("dblkpPG_Estado"), cdsPG_Estado, QStringLiteral("Codigo_Estado"),
                                      QStringLiteral("Sigla_Estado"));
    edtMunicipio = linha.field<QLineEdit>(QStringLiteral("Município"), QStringLiteral("edtMunicipio"));
    // The handler keeps a pointer to this object, which must therefore stay in place for as long
    // as the combo can fire.
    dblkpPG_Pais->onChange = [this] {
        // The chosen state is cleared before the list changes; otherwise a state of the former
        // country could remain as the key and end up in the filter.
        dblkpPG_Estado->setKeyValue(vx::Value());
        Abrir_Estados_do_Pais(cdsPG_Estado, dblkpPG_Pais);
    };
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select *  From PG_Pais  Order By Nome_Pais"));
    // Opened once now as well, because the handler above runs only when the country changes.
    Abrir_Estados_do_Pais(cdsPG_Estado, dblkpPG_Pais);
    return linha;
}

Filtros_do_Bordero TCampos_do_Filtro_de_Titulos::Filtros_Digitados(const QString &CNPJ_CPF_do_Terceiro) const
{
    // A blank edit becomes a null QDate, so an unfilled bound can be told from a typed one. With
    // only the first due date filled in, Vencimento_Final stays invalid.
    const auto data = [](const vx::DBDateEdit *d) { return d->isEmpty() ? QDate() : d->date(); };
    Filtros_do_Bordero f;
    f.Numero_Titulo = edtNumero_Titulo->text().trimmed();
    f.CNPJ_CPF_do_Terceiro = CNPJ_CPF_do_Terceiro;
    f.Vencimento_Inicial = data(edtData_Inicial_Vcto);
    f.Vencimento_Final = data(edtData_Final_Vcto);
    f.Emissao_Inicial = data(edtData_Inicial_Emissao);
    f.Emissao_Final = data(edtData_Final_Emissao);
    f.ID_Pais = Chave_da_Lista(dblkpPG_Pais);
    f.Codigo_Estado = Chave_da_Lista(dblkpPG_Estado);
    f.Municipio = edtMunicipio->text();
    return f;
}

void TCampos_do_Filtro_de_Titulos::Abrir_Titulos(vx::ClientDataSet &cdsFI_Titulo, const QString &Sentenca)
{
    {
        // The inner block limits the wait window to the opening of the list: it is destroyed
        // before the formats are set, and also when the opening throws.
        Mensagem_Aguarde aguarde;
        // The list may still be open on the previous select, so it is closed before the new one is
        // applied.
        cdsFI_Titulo.close();
        Abrir_Tabela(cdsFI_Titulo, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca);
    }
    // The fields are used without a null check, so the select must supply both dates and
    // Titulo_Saldo.
    for (const char *campo : {"Data_Emissao", "Data_Vencimento"})
        cdsFI_Titulo.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    cdsFI_Titulo.fieldByName(QStringLiteral("Titulo_Saldo"))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}
