-- The GIA-SP declaration of São Paulo: one register row per company and month, the amounts per
-- CFOP, per CFOP and state, the invoices to the Manaus Free Zone and the occurrences with their
-- state registrations. "processar_gia_eletronica" rebuilds the CFOP, state and Free-Zone rows
-- of a period from the merchandise book; the occurrences are typed by the users.
CREATE TABLE IF NOT EXISTS LF_GIA (
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  CNAE INTEGER,
  Data_e_Hora_Geracao_Arquivo DATETIME,
  Regime_Tributario VARCHAR(2),
  Referencia VARCHAR(6),
  Referencia_Inicial VARCHAR(6),
  Tipo_da_GIA VARCHAR(2),
  Movimento INTEGER,
  Transmitida INTEGER,
  Saldo_Credor_Periodo_Anterior NUMERIC(18,2),
  Saldo_Credor_Periodo_Anterior_ST NUMERIC(18,2),
  ICMS_Fixado_para_o_Periodo NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes)
);
COMMENT ON TABLE LF_GIA IS 'GIAs Eletrônicas';

CREATE TABLE IF NOT EXISTS LF_GIA_Detalhe_CFOP (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  CFOP CHAR(5) NOT NULL,
  Valor_Contabil NUMERIC(18,2) NOT NULL,
  Base_de_Calculo NUMERIC(18,2),
  Valor_do_Imposto NUMERIC(18,2),
  Valor_de_Isentos NUMERIC(18,2),
  Valor_de_Outros NUMERIC(18,2),
  Imposto_Retido_ST NUMERIC(18,2),
  Imposto_RetSubstituto_ST NUMERIC(18,2),
  Imposto_RetSubstituido NUMERIC(18,2),
  Outros_Impostos NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, CFOP),
  FOREIGN KEY (ID_Empresa, Ano, Mes) REFERENCES LF_GIA ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS LF_GIA_Detalhe_Interestadual (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  CFOP CHAR(5) NOT NULL,
  ID_Pais INTEGER NOT NULL,
  Codigo_Estado INTEGER NOT NULL,
  Valor_Contabil_Contribuinte NUMERIC(18,2) NOT NULL,
  Base_Calculo_Contribuinte NUMERIC(18,2),
  Valor_Contabil_Nao_Contribuinte NUMERIC(18,2),
  Base_Calculo_Nao_Contribuinte NUMERIC(18,2),
  Imposto_Creditado_ou_Debitado NUMERIC(18,2),
  Outros_Valores NUMERIC(18,2),
  ICMS_Cobrado_ST NUMERIC(18,2),
  Petroleo_Energia NUMERIC(18,2),
  Outros_Produtos_ST NUMERIC(18,2),
  Beneficiada_Isencao_ICMS INTEGER NOT NULL,
  PRIMARY KEY (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado),
  FOREIGN KEY (ID_Empresa, Ano, Mes, CFOP) REFERENCES LF_GIA_Detalhe_CFOP ON DELETE CASCADE,
  FOREIGN KEY (ID_Pais, Codigo_Estado) REFERENCES PG_Estado
);
COMMENT ON TABLE LF_GIA_Detalhe_Interestadual IS 'Detalhes Interestaduais das GIAs';

CREATE TABLE IF NOT EXISTS LF_GIA_Detalhe_Zona_Franca (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  CFOP CHAR(5) NOT NULL,
  ID_Pais INTEGER NOT NULL,
  Codigo_Estado INTEGER NOT NULL,
  CNPJ_Destinatario VARCHAR(14) NOT NULL,
  Numero_Nota_Fiscal INTEGER NOT NULL,
  Data_Emissao_Nota_Fiscal DATE NOT NULL,
  Valor_Nota_Fiscal NUMERIC(18,2),
  ID_Municipio INTEGER,
  PRIMARY KEY (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado, CNPJ_Destinatario, Numero_Nota_Fiscal, Data_Emissao_Nota_Fiscal),
  FOREIGN KEY (ID_Empresa, Ano, Mes, CFOP, ID_Pais, Codigo_Estado) REFERENCES LF_GIA_Detalhe_Interestadual ON DELETE CASCADE,
  FOREIGN KEY (ID_Pais, Codigo_Estado, ID_Municipio) REFERENCES PG_Municipio
);
COMMENT ON TABLE LF_GIA_Detalhe_Zona_Franca IS 'Notas Fiscais para a Zona Franca das GIAs';

-- Occurrences (the declaration's adjustment sub-items) of the own ICMS (0) or the tax
-- substitution (1), and the registrations some sub-items list.
CREATE TABLE IF NOT EXISTS LF_GIA_Ocorrencia (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_SubItem INTEGER NOT NULL,
  Apuracao_ICMS_Propria_ou_ST INTEGER NOT NULL,
  Valor_SubItem NUMERIC(18,2),
  Fundamentacao_Legal VARCHAR(100),
  Descricao_Ocorrencia VARCHAR(300),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST),
  FOREIGN KEY (ID_Empresa, Ano, Mes) REFERENCES LF_GIA ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS LF_GIA_Ocorrencia_IE (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_SubItem INTEGER NOT NULL,
  Apuracao_ICMS_Propria_ou_ST INTEGER NOT NULL,
  Inscricao_Estadual VARCHAR(12) NOT NULL,
  Valor_IE NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Inscricao_Estadual),
  FOREIGN KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST) REFERENCES LF_GIA_Ocorrencia ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS LF_GIA_Ocorrencia_IE_Substituto (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_SubItem INTEGER NOT NULL,
  Apuracao_ICMS_Propria_ou_ST INTEGER NOT NULL,
  Inscricao_Estadual_Substituto VARCHAR(12) NOT NULL,
  Numero_Nota_Fiscal INTEGER NOT NULL,
  Valor_IE_Substituto NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Inscricao_Estadual_Substituto, Numero_Nota_Fiscal),
  FOREIGN KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST) REFERENCES LF_GIA_Ocorrencia ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS LF_GIA_Ocorrencia_IE_Substituido (
  ID_Empresa INTEGER NOT NULL,
  Ano INTEGER NOT NULL,
  Mes INTEGER NOT NULL,
  Codigo_SubItem INTEGER NOT NULL,
  Apuracao_ICMS_Propria_ou_ST INTEGER NOT NULL,
  Inscricao_Estadual_Substituido VARCHAR(12) NOT NULL,
  Numero_Nota_Fiscal INTEGER NOT NULL,
  Valor_IE_Substituido NUMERIC(18,2),
  PRIMARY KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Inscricao_Estadual_Substituido, Numero_Nota_Fiscal),
  FOREIGN KEY (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST) REFERENCES LF_GIA_Ocorrencia ON DELETE CASCADE
);
