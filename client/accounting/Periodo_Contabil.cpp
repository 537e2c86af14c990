/*
 * Gives the accounting windows their year and month lookups, date boxes, company filters and
 * checks before processing. The month list depends on the year: each change of year reopens the
 * months dataset and chooses its first row. Filtro_de_Empresas produces the SQL text that
 * Saldos_do_Mes_nas_Empresas expects, and both it and the heading take the current company from
 * frmMain at the moment of the call. The checks show their own message and answer false, so a
 * caller has only to stop.
 */
#include "client/accounting/Periodo_Contabil.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Documentos.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QCheckBox>

void Abrir_Anos_Contabeis_Disponiveis(vx::ClientDataSet &cdsCT_Ano)
{
    Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"),
                 QStringLiteral("Select *  From CT_Ano  Where Disponivel = ") + vx::sqlText(QStringLiteral("S")) + QStringLiteral("  Order By Ano"));
}

void Abrir_Meses_do_Ano_Contabil(vx::ClientDataSet &cdsCT_Ano_Mes, int Ano, bool Primeiro_Mes)
{
    cdsCT_Ano_Mes.close();
    Abrir_Tabela(cdsCT_Ano_Mes, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Contabeis(Ano));
    if (Primeiro_Mes)
        cdsCT_Ano_Mes.first();
}

void Escolher_Primeiro_Mes_do_Ano(vx::ClientDataSet &cdsCT_Ano_Mes, const vx::DBLookupComboBox &Ano, vx::DBLookupComboBox &Mes)
{
    // An empty year is passed as 0, which lists no months. The last argument puts the dataset on
    // its first row, and the line below depends on that, since it reads the month from the current
    // row.
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, Ano.isEmptyValue() ? 0 : Ano.keyValue().toInt(), true);
    // With no months the key is set to an empty value, so a month of the year chosen before does
    // not stay selected.
    Mes.setKeyValue(cdsCT_Ano_Mes.isEmpty() ? vx::Value() : cdsCT_Ano_Mes.fieldByName(QStringLiteral("Mes"))->value());
}

void Abrir_Listas_dos_Lancamentos(vx::ClientDataSet &cdsCT_Lote, vx::ClientDataSet &cdsCT_Ano, vx::ClientDataSet &cdsCT_Ano_Mes)
{
    Abrir_Tabela(cdsCT_Lote, QStringLiteral("SCT"), QStringLiteral("dspCT_Lote"), QStringLiteral("Select * From CT_Lote"));
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, 0);
}

namespace {

int chaveEscolhida(const vx::DBLookupComboBox *combo)
{
    return combo->isEmptyValue() ? 0 : int(combo->keyValue().toInt());
}

} // namespace

int Periodo_Contabil::Ano_Escolhido() const
{
    return chaveEscolhida(Ano);
}

int Periodo_Contabil::Mes_Escolhido() const
{
    return chaveEscolhida(Mes);
}

bool Periodo_Contabil::Escolhido_para_Processar(int &Ano_Escolhido, int &Mes_Escolhido) const
{
    // The parameters hide the methods of the same name, so this-> is needed to call them. Both are
    // filled in before the test, and on a false answer at least one of them is not above 0.
    Ano_Escolhido = this->Ano_Escolhido();
    Mes_Escolhido = this->Mes_Escolhido();
    if (Ano_Escolhido > 0 && Mes_Escolhido > 0)
        return true;
    vx::information(QStringLiteral("Selecione o Ano e o Mês para processamento!"));
    return false;
}

Periodo_Contabil Montar_Periodo_Contabil(vx::FormBuilder &form, vx::ClientDataSet &cdsCT_Ano, vx::ClientDataSet &cdsCT_Ano_Mes, bool Primeiro_Ano)
{
    // The years are opened before the combos are made, and the months only once a year key is set,
    // because the month query needs that year.
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    Periodo_Contabil p;
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    p.Ano = periodo.field(QStringLiteral("Ano"), QStringLiteral("dblkpAno"), vx::listLookup(cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano")));
    p.Mes = periodo.field(QStringLiteral("Mês"), QStringLiteral("dblkpMes"),
                          vx::listLookup(cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes")));
    periodo.stretch();
    cdsCT_Ano.first();
    // The condition groups as (!Primeiro_Ano or no years) ? empty : first year. An empty key then
    // leads the next call to list no months and leave Mes empty.
    p.Ano->setKeyValue(!Primeiro_Ano || cdsCT_Ano.isEmpty() ? vx::Value() : cdsCT_Ano.fieldByName(QStringLiteral("Ano"))->value());
    // Called directly because onChange is assigned only afterwards; the first filling does not
    // depend on the handler.
    Escolher_Primeiro_Mes_do_Ano(cdsCT_Ano_Mes, *p.Ano, *p.Mes);
    // p is captured by copy, since the local one ends with this function; the copy holds the same
    // two combo pointers. The dataset is captured by reference and must outlive the year combo.
    p.Ano->onChange = [&cdsCT_Ano_Mes, p] { Escolher_Primeiro_Mes_do_Ano(cdsCT_Ano_Mes, *p.Ano, *p.Mes); };
    return p;
}

QCheckBox *Caixa_de_Opcao(vx::FormBuilder &linha, const QString &Nome, const QString &Legenda)
{
    auto *caixa = linha.add<QCheckBox>(Nome, nullptr, Legenda);
    caixa->setText(Legenda);
    return caixa;
}

QCheckBox *Montar_Todas_as_Filiais(vx::FormBuilder &form)
{
    auto linha = form.row();
    auto *caixa = Caixa_de_Opcao(linha, QStringLiteral("cbTodas_as_Filiais"), QStringLiteral("Todas as Filiais"));
    linha.stretch();
    return caixa;
}

bool Anos_das_Datas_Disponiveis(vx::DBDateEdit *Inicial, vx::DBDateEdit *Final)
{
    // The first failure returns at once, so two unavailable years still give a single message,
    // with the focus on the initial date.
    for (vx::DBDateEdit *d : {Inicial, Final})
        if (!Verificar_Ano_Contabil_Disponivel(d->date().year())) {
            vx::information(QStringLiteral("Ano da Contabilidade não disponível"));
            d->setFocus();
            return false;
        }
    return true;
}

QString Filtro_de_Empresas(bool Todas_as_Filiais)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    if (!Todas_as_Filiais)
        return empresa;
    // A group id that is null equals nothing in SQL, so the subselect alone would lose a company
    // without a group; the first condition keeps it. The single arg fills both places of %1. The
    // result is a select, not a list of ids, and is meant to be nested inside In (...).
    return QStringLiteral("Select ID_Empresa  From PG_Empresa  Where ID_Empresa = %1     or ID_Empresa_Grupo = (Select ID_Empresa_Grupo  From PG_Empresa  Where ID_Empresa = %1)")
        .arg(empresa);
}

QString Empresas_no_Cabecalho(bool Todas_as_Filiais)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // The group's description is asked through the SCT select, while the CNPJ below goes through
    // the general one; either answer is trimmed before it reaches the heading.
    if (Todas_as_Filiais)
        return Select_Generico_Valor_SCT(QStringLiteral("Select B.Descricao_Empresa_Grupo  From PG_Empresa A, PG_Empresa_Grupo B"
                                                        "  Where A.ID_Empresa = %1    and B.ID_Empresa_Grupo = A.ID_Empresa_Grupo")
                                             .arg(empresa))
            .trimmed();
    // The company's own CNPJ, as the journal heads its pages: its third party is not every reader's.
    return frmMain->Nome_Empresa_Atual + QStringLiteral(" - ") + QStringLiteral("CNPJ : ")
           + Formatar_CNPJ_CPF(Select_Generico_Valor_Geral(QStringLiteral("Select CNPJ_Empresa  From PG_Empresa  Where ID_Empresa = ") + empresa).trimmed());
}

bool Saldos_do_Mes_nas_Empresas(const QString &Filtro, const QDate &Data)
{
    // Counts the companies that lack a balance row, so 0 means that none is missing. With three
    // companies in the filter and rows for two of them, the count is 1 and the answer false. Only
    // the year and month of Data matter: 17 May 2024 looks for Ano 2024 and Mes 5.
    const QString sem_saldo = Select_Generico_Valor_SCT(
        QStringLiteral("Select Count(*)  From PG_Empresa E  Where E.ID_Empresa In (%1)"
                       "    and Not Exists (Select 1  From CT_Ano_Mes_Saldo S  Where S.ID_Empresa = E.ID_Empresa    and S.Ano = %2    and S.Mes = %3)")
            .arg(Filtro, vx::sqlNumber(Data.year()), vx::sqlNumber(Data.month())));
    if (sem_saldo.trimmed().toLongLong() > 0) {
        vx::information(QStringLiteral("Totalização Mensal não efetuada para as Empresas selecionadas!"));
        return false;
    }
    return true;
}

void Montar_Datas_dos_Lancamentos(vx::FormBuilder &form, vx::DBDateEdit *&Inicial, vx::DBDateEdit *&Final)
{
    // Both pointers are set here whatever they held before, so this has to run before
    // Anos_das_Datas_Disponiveis, which dereferences them without a test.
    auto datas = form.group(QStringLiteral("gbLancamentos"), QStringLiteral("Lançamentos")).row();
    Inicial = datas.field(QStringLiteral("Data Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit());
    datas.label(QStringLiteral("lblAte"), QStringLiteral("até"));
    Final = datas.field(QStringLiteral("Data Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit());
    datas.stretch();
}
