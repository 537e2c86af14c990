-- Production resources and parameters: every column of the resource register, its three
-- sub-registers (thickness ranges, calendar dates and product types) and the production
-- parameters of a company.

ALTER TABLE PR_Recurso ADD COLUMNS (
  Cod_Unid_Qtde_Max_Suportada CHAR(3),
  Qtde_Max_Suportada_Recurso NUMERIC(18,3),
  Velocidade_Med_Corte INTEGER,
  Velocidade_Max_Corte INTEGER,
  Cod_Unid_Preparacao_Descarga CHAR(3),
  Tempo_Preparacao_Recurso NUMERIC(18,2),
  Tempo_Descarga_Recurso NUMERIC(18,2),
  Entr_Espessura_Min NUMERIC(18,2),
  Entr_Espessura_Max NUMERIC(18,2),
  Entr_Largura_Min NUMERIC(18,2),
  Entr_Largura_Max NUMERIC(18,2),
  Entr_Compr_Min NUMERIC(18,2),
  Entr_Compr_Max NUMERIC(18,2),
  Entr_Diam_Int_Min NUMERIC(18,2),
  Entr_Diam_Int_Max NUMERIC(18,2),
  Entr_Diam_Ext_Min NUMERIC(18,2),
  Entr_Diam_Ext_Max NUMERIC(18,2),
  Said_Largura_Min NUMERIC(18,2),
  Said_Largura_Max NUMERIC(18,2),
  Said_Compr_Min NUMERIC(18,2),
  Said_Compr_Max NUMERIC(18,2),
  Said_Base_Min NUMERIC(18,2),
  Said_Base_Max NUMERIC(18,2),
  Said_Aba_Min NUMERIC(18,2),
  Said_Aba_Max NUMERIC(18,2),
  Said_Diam_Int_Min NUMERIC(18,2),
  Said_Diam_Int_Max NUMERIC(18,2),
  Said_Diam_Ext_Min NUMERIC(18,2),
  Said_Diam_Ext_Max NUMERIC(18,2),
  Normal_Tol_Larg_Min NUMERIC(5,2),
  Normal_Tol_Larg_Max NUMERIC(5,2),
  Normal_Tol_Compr_Min NUMERIC(5,2),
  Normal_Tol_Compr_Max NUMERIC(5,2),
  Normal_Tol_Base_Min NUMERIC(5,2),
  Normal_Tol_Base_Max NUMERIC(5,2),
  Normal_Tol_Aba_Min NUMERIC(5,2),
  Normal_Tol_Aba_Max NUMERIC(5,2),
  Restrita_Tol_Larg_Min NUMERIC(5,2),
  Restrita_Tol_Larg_Max NUMERIC(5,2),
  Restrita_Tol_Compr_Min NUMERIC(5,2),
  Restrita_Tol_Compr_Max NUMERIC(5,2),
  Restrita_Tol_Base_Min NUMERIC(5,2),
  Restrita_Tol_Base_Max NUMERIC(5,2),
  Restrita_Tol_Aba_Min NUMERIC(5,2),
  Restrita_Tol_Aba_Max NUMERIC(5,2),
  Quantidade_Max_Tiras INTEGER,
  Angulo_Max_Guilhotina NUMERIC(5,2),
  Custo_Medio_Tonelada NUMERIC(18,2),
  Qtde_Media_Producao_Diaria NUMERIC(18,3),
  ID_Centro_Custo INTEGER REFERENCES PG_Centro_Custo,
  Observacoes_Gerais VARCHAR(500),
  FOREIGN KEY (ID_Empresa, Cod_Unid_Qtde_Max_Suportada) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade),
  FOREIGN KEY (ID_Empresa, Cod_Unid_Preparacao_Descarga) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)
);

-- A thickness range of a resource in a company, with its coils and cutting speed.
CREATE TABLE IF NOT EXISTS PR_Recurso_Espessura (
  ID_Recurso INTEGER NOT NULL REFERENCES PR_Recurso,
  ID_Empresa INTEGER NOT NULL REFERENCES PG_Empresa,
  Espessura_Inicial NUMERIC(18,2) NOT NULL,
  Espessura_Final NUMERIC(18,2) NOT NULL,
  Qtde_Max_Rolos INTEGER,
  Velocidade_Media_Corte INTEGER,
  PRIMARY KEY (ID_Recurso, ID_Empresa, Espessura_Inicial, Espessura_Final)
);
COMMENT ON TABLE PR_Recurso_Espessura IS 'Espessuras de Recursos';

-- A date of the resource's calendar: with production ("S") or without ("N").
CREATE TABLE IF NOT EXISTS PR_Recurso_Calendario (
  ID_Recurso INTEGER NOT NULL REFERENCES PR_Recurso,
  Data_Espec_Rec_Calendario DATETIME NOT NULL,
  Motivo_DataEspec_Rec_Calend VARCHAR(100),
  Producao_Efetiva CHAR(1) NOT NULL,
  PRIMARY KEY (ID_Recurso, Data_Espec_Rec_Calendario)
);
COMMENT ON TABLE PR_Recurso_Calendario IS 'Calendários de Recursos';

-- A product type the resource works.
CREATE TABLE IF NOT EXISTS PR_Recurso_Tipo_Produto (
  ID_Recurso INTEGER NOT NULL REFERENCES PR_Recurso,
  ID_Tipo_Produto INTEGER NOT NULL REFERENCES CE_Tipo_Produto,
  ID_Empresa INTEGER REFERENCES PG_Empresa,
  PRIMARY KEY (ID_Recurso, ID_Tipo_Produto)
);
COMMENT ON TABLE PR_Recurso_Tipo_Produto IS 'Tipos de Produtos dos Recursos';

-- The production settings of a company (one row, declared with its external-processing
-- resource): the approver of expedition orders and the lock on lots without a location.
ALTER TABLE PR_Parametro ADD COLUMNS (
  ID_Resp_Aprovacao_Ord_Exped INTEGER REFERENCES CA_Entidade,
  Travar_Proc_Lote_Nao_Localizado CHAR(1)
);
